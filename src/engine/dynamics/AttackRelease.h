#pragma once

#include <cmath>

namespace marvolen
{
/** The two coefficients of an envelope that covers 99 % of a step within its attack or its release time. */
struct AttackRelease
{
    AttackRelease (float attackMs, float releaseMs, float sampleRate)
        : attack (coefficientFor (attackMs, sampleRate)), release (coefficientFor (releaseMs, sampleRate))
    {
    }

    static float coefficientFor (float milliseconds, float sampleRate)
    {
        return std::pow (0.01f, 1000.0f / (milliseconds * sampleRate));
    }

    /** The envelope one sample later. */
    float follow (float envelope, float target) const
    {
        return target + (envelope - target) * (target > envelope ? attack : release);
    }

    float attack;
    float release;
};
} // namespace marvolen
