#pragma once

#include "dsp/Lanes.h"

#include <cmath>

namespace marvolen
{
/** The pole b of the smoother y = b y + (1 - b) x that is 3 dB down at cornerHz when stepped at sampleRate. */
inline float smootherPole (float cornerHz, float sampleRate)
{
    const float k = 2.0f - std::cos (3.1415927f * 2.0f * cornerHz / sampleRate);
    return k - std::sqrt (k * k - 1.0f);
}

/** One step of that smoother towards the target. */
inline float smootherStep (float level, float target, float pole)
{
    return pole * level + (1.0f - pole) * target;
}

/** The smoother of the LFOs' outputs, for a float or for Lanes: 1 / parts of the way to the target each step, worked
    out in this order, which presets are voiced on. Within 1e-8 of 0 it gives exactly 0. */
template <int parts, typename Sample>
Sample lfoSmootherStep (Sample level, Sample target)
{
    return flushToZero ((level * static_cast<float> (parts - 1) + target) * (1.0f / parts));
}
} // namespace marvolen
