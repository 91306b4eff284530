/*
 * Turns a note value and a step count into the phase increment of one cycle: the increment for a
 * single step, found in the table, divided by the number of steps. Each setter stores its part and
 * then calls updateRate().
 */
#include "engine/modulation/SimpleClock.h"

namespace marvolen
{
namespace
{
constexpr auto stepLengths = std::to_array<NoteValue> ({
    { 1.0f / 128 },
    { 1.0f / 64 },
    { 1.0f / 32, NoteValue::triplet },
    { 1.0f / 64, NoteValue::dotted },
    { 1.0f / 32 },
    { 1.0f / 16, NoteValue::triplet },
    { 1.0f / 32, NoteValue::dotted },
    { 1.0f / 16 },
    { 1.0f / 8, NoteValue::triplet },
    { 1.0f / 16, NoteValue::dotted },
    { 1.0f / 8 },
    { 1.0f / 4, NoteValue::triplet },
    { 1.0f / 8, NoteValue::dotted },
    { 1.0f / 4 },
    { 1.0f / 2, NoteValue::triplet },
    { 1.0f / 4, NoteValue::dotted },
    { 1.0f / 2 },
    { 1.0f, NoteValue::triplet },
    { 1.0f / 2, NoteValue::dotted },
    { 1.0f },
});
} // namespace

ZuSimpleClock2::ZuSimpleClock2()
{
    setStepsPerCycle (16);
}

void ZuSimpleClock2::setRate (int newRateIndex)
{
    rateIndex = newRateIndex;
    updateRate();
}

void ZuSimpleClock2::setStepsPerCycle (int numSteps)
{
    // 16 steps at index 7, a sixteenth, make a cycle of one whole note.
    incrementScale = 1.0f / static_cast<float> (numSteps);
    // Just short of the count, so that rounding never gives a step beyond the last.
    stepScale = static_cast<float> (numSteps) - 0.00001f;
    updateRate();
}

float ZuSimpleClock2::computeIncrement() const
{
    // The index is not checked here, so setRate() must be given 0 to 19.
    return incrementFor (stepLengths[static_cast<std::size_t> (rateIndex)]) * incrementScale;
}
} // namespace marvolen
