/*
 * Sets up the memory, window and segment start that process in the header works from, so prepare
 * has to run before the first sample. A restart found by watchForPause takes effect at the next
 * process call.
 */
#include "fx/echo/SegmentReverser.h"

#include <cmath>
#include <numbers>

namespace marvolen
{
SegmentReverser::SegmentReverser()
{
    // 2047 / 2 is 1023, so the window closes at entries 0, 1023 and 2046.
    constexpr int stepsPerHump = windowSteps / 2;

    for (int i = 0; auto& gain : window)
        gain = std::abs (std::sin (static_cast<float> (i++) * std::numbers::pi_v<float> / stepsPerHump));
}

void SegmentReverser::prepare (float sampleRate)
{
    longestSegment = std::max (1, static_cast<int> (sampleRate));
    // The extra element serves position 0, where process reads recording[length]: at 48000 Hz, up
    // to index 48000.
    recording.resize (static_cast<std::size_t> (longestSegment) + 1);
    clear();
}

void SegmentReverser::clear()
{
    std::ranges::fill (recording, 0.0f);
    position = 0;
    quietSamples = 0;
}

void SegmentReverser::watchForPause (std::span<const float> input)
{
    // The samples are taken with their sign, so a block that stays below 0 counts as quiet.
    constexpr float quietLevel = 3.0e-6f;

    if (std::ranges::all_of (input, [] (float sample) { return sample < quietLevel; }))
    {
        // Capped at one longest segment, so the count can't overflow in a long silence.
        quietSamples = std::min (quietSamples + static_cast<int> (input.size()), longestSegment);
        return;
    }

    if (quietSamples > longestSegment / 2)
        position = 0;

    quietSamples = 0;
}
} // namespace marvolen
