/*
 * Sets the LFO's rate and shape and prepares it for each block. Changes of knob, sync or timing
 * end in updateRate, and startBlock hands the resulting increment to the oscillator. Table shapes
 * are then played sample by sample in the caller's loop, while processRandom writes the random
 * shape itself. Both share the oscillator's phase and output, so a new shape carries on from where
 * the last one stood.
 */
#include "engine/modulation/LfoUnit.h"

#include "dsp/Curves.h"

#include <numbers>

namespace marvolen
{
namespace
{
constexpr float slowestHz = 0.1f;
constexpr float fastestHz = 20.0f;
constexpr float maxPhaseOffset = 0.99f;

// The knob picks by position, so moving or inserting a row changes what an existing setting plays.
// The rate does not rise at every row: the half triplet runs 3 cycles per bar, the dotted quarter
// after it 2.68.
constexpr auto syncRates = std::to_array<NoteValue> ({
    { 8.0f },
    { 6.0f },
    { 4.0f },
    { 3.0f },
    { 2.0f },
    { 1.5f },
    { 1.0f },
    { 1.0f / 2, NoteValue::dotted },
    { 1.0f / 2 },
    { 1.0f / 2, NoteValue::triplet },
    { 1.0f / 4, NoteValue::dotted },
    { 1.0f / 4 },
    { 1.0f / 4, NoteValue::triplet },
    { 1.0f / 8, NoteValue::dotted },
    { 1.0f / 8 },
    { 1.0f / 8, NoteValue::triplet },
    { 1.0f / 16, NoteValue::dotted },
    { 1.0f / 16 },
    { 1.0f / 16, NoteValue::triplet },
    { 1.0f / 32, NoteValue::dotted },
    { 1.0f / 32 },
    { 1.0f / 32, NoteValue::triplet },
});

/** One cycle and a guard point, which is 0 for every shape. */
using Wavetable = std::array<float, ZuLfoUnit::tableLength + 1>;

/** In the order of ZuLfoUnit::Wave. */
std::array<Wavetable, 5> buildWavetables()
{
    std::array<Wavetable, 5> tables {};
    auto& [hump, triangle, risingRamp, fallingRamp, square] = tables;

    for (std::size_t i = 0; i < ZuLfoUnit::tableLength; ++i)
    {
        // Dividing by tableLength - 1 completes the turn on the last point, where the hump is back
        // at 0.46 - 0.5 + 0.04 = 0 and meets the guard point without a step.
        const double angle = 2.0 * std::numbers::pi * static_cast<double> (i) / (ZuLfoUnit::tableLength - 1);
        const float phase = static_cast<float> (i) / ZuLfoUnit::tableLength;

        hump[i] = static_cast<float> (0.46 - 0.5 * std::cos (angle) + 0.04 * std::cos (2.0 * angle));
        triangle[i] = phase <= 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase;
        risingRamp[i] = phase;
        fallingRamp[i] = 1.0f - phase;
        square[i] = phase < 0.5f ? 1.0f : 0.0f;
    }

    return tables;
}
} // namespace

ZuLfoUnit::ZuLfoUnit()
{
    setWave (Wave::hump);
    updateRate();
}

void ZuLfoUnit::setWave (Wave newWave)
{
    // Built on the first call and shared by all LFOs. The constructor calls setWave, so the tables
    // exist before a block is played, and as they are static the oscillator's bare pointer stays
    // valid.
    static const auto wavetables = buildWavetables();

    wave = newWave;

    // The random shape has index 5, past the five tables, so the pointer is left alone.
    if (playsTable())
        oscillator.table = wavetables[static_cast<std::size_t> (wave)].data();
}

void ZuLfoUnit::setRate (float knob)
{
    rate = knob;
    updateRate();
}

void ZuLfoUnit::setSynced (bool shouldSync)
{
    synced = shouldSync;
    updateRate();
}

void ZuLfoUnit::setPhaseOffset (float knob)
{
    // Staying below 1 keeps phase plus offset below 2, where the single subtraction in wrap is
    // enough.
    oscillator.phaseOffset = knob * maxPhaseOffset;
}

float ZuLfoUnit::computeIncrement() const
{
    // The cast rounds down: a knob of 0.5 gives 10.5 and so row 10, the dotted quarter. The last
    // row, 21, needs a knob of exactly 1.
    if (synced)
        return incrementFor (syncRates[static_cast<std::size_t> (rate * (syncRates.size() - 1))]);

    return incrementFor (logCurve (rate, slowestHz, fastestHz));
}

void ZuLfoUnit::startBlock (std::optional<float> ppqPosition)
{
    oscillator.increment = getIncrement();

    if (synced && ppqPosition)
        oscillator.phase = phaseAt (*ppqPosition);
}

void ZuLfoUnit::processRandom (float* output, int numSamples)
{
    float phase = oscillator.phase;
    float level = oscillator.output;

    for (int i = 0; i < numSamples; ++i)
    {
        phase += oscillator.increment;

        // A new level is drawn once per cycle and held as the smoother's target; a random number
        // of 0.4 becomes 0.7.
        if (phase > 1.0f)
        {
            phase -= 1.0f;
            // The levels lie in the upper half of the range only; presets are voiced on that.
            randomValue = random.nextFloat() * 0.5f + 0.5f;
        }

        output[i] = level = lfoSmootherStep<20> (level, randomValue);
    }

    oscillator.phase = phase;
    oscillator.output = level;
}
} // namespace marvolen
