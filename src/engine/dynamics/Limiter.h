#pragma once

#include "dsp/StereoBlock.h"
#include "engine/dynamics/AttackRelease.h"

#include <array>

namespace marvolen
{
/** The output's look-ahead peak limiter. Nothing resets it: switched on again, it carries on where it stopped. */
class Limiter2
{
public:
    /** The same at every rate. The host is not told of this delay, since projects are lined up without it. */
    static constexpr int lookaheadSamples = 220;

    void setSampleRate (float sampleRate) { timing = { attackMs, releaseMs, sampleRate }; }
    void process (StereoBlock block);

private:
    static constexpr float attackMs = 5.0f;
    static constexpr float releaseMs = 200.0f;

    AttackRelease timing { attackMs, releaseMs, defaultSampleRate };
    float heldPeak = 1.0f;
    float envelope = 1.0f;
    int holdCounter = 0;

    std::array<Stereo, lookaheadSamples> delayLine {};
    std::size_t delayPosition = 0;
};
} // namespace marvolen
