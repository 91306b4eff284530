/*
 * Follows the held peak of the incoming samples while the sound itself waits in a circular delay
 * line, so that the gain is already falling when a peak comes out.
 */
#include "engine/dynamics/Limiter.h"

#include "dsp/Curves.h"

#include <algorithm>
#include <utility>

namespace marvolen
{
namespace
{
constexpr float ceilingDb = -0.29f;
}

void Limiter2::process (StereoBlock block)
{
    const float ceiling = decibelsToGain (ceilingDb);
    const auto localTiming = timing;
    float held = heldPeak, level = envelope;
    int heldFor = holdCounter;
    auto position = delayPosition;

    for (int i = 0; i < block.numSamples; ++i)
    {
        // Anything quieter counts as the ceiling, so the gain settles at 1 and does not boost. A
        // steady peak of 2 brings it to about 0.967 / 2 = 0.48.
        const float peak = std::max ({ ceiling, magnitude (block.left[i]), magnitude (block.right[i]) });

        // A higher peak takes over at once; otherwise the current one is held for 220 samples,
        // until it leaves the delay line.
        if (++heldFor >= lookaheadSamples || peak > held)
        {
            held = peak;
            heldFor = 0;
        }

        level = localTiming.follow (level, held);
        block.setFrame (i, std::exchange (delayLine[position], block.frame (i)) * (ceiling / level));
        position = position + 1 < delayLine.size() ? position + 1 : 0;
    }

    heldPeak = held;
    envelope = level;
    holdCounter = heldFor;
    delayPosition = position;
}
} // namespace marvolen
