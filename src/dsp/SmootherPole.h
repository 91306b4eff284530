#pragma once

#include <cmath>

namespace marvolen
{
/** The pole b of the smoother y = b y + (1 - b) x that is 3 dB down at cornerHz when stepped at sampleRate. */
inline float smootherPole (float cornerHz, float sampleRate)
{
    const float k = 2.0f - std::cos (3.1415927f * 2.0f * cornerHz / sampleRate);
    return k - std::sqrt (k * k - 1.0f);
}
} // namespace marvolen
