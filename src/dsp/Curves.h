#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

// The curves that turn a knob position, 0 to 1, into a quantity.
namespace marvolen
{
/** Exact at the powers of four and linear between them (0.5 gives 0.75): levels and mixes are voiced on it. */
constexpr float approxSqrt (float x)
{
    return std::bit_cast<float> ((std::bit_cast<std::int32_t> (x) >> 1) + 0x1FC00000);
}

/** (20^knob - 1) / 19: from 0 to 1, with fine control at the low end. */
inline float amountCurve (float knob)
{
    return (std::exp (std::log (20.0f) * knob) - 1.0f) / 19.0f;
}

/** From 0 to 1 too, with the fine control at the high end. */
inline float mirroredAmountCurve (float knob)
{
    return 1.0f - amountCurve (1.0f - knob);
}

/** From low to high in equal ratios, for times and frequencies. */
inline float logCurve (float knob, float low, float high)
{
    return std::exp (std::log (low) + knob * (std::log (high) - std::log (low)));
}

inline float decibelsToGain (float decibels)
{
    return static_cast<float> (std::pow (10.0, static_cast<double> (decibels / 20.0f)));
}

/** From -1 to 1 with exactly 0 at the centre; a larger exponent gives finer control around it. */
inline float bipolarPowerCurve (float knob, float exponent)
{
    if (knob < 0.5f)
        return -std::pow (1.0f - 2.0f * knob, exponent);

    return std::pow (2.0f * (knob - 0.5f), exponent);
}

/** From -1 to 1, nearly linear: 0 at the centre alone, and at least 0.001 right beside it. */
constexpr float bipolarAmount (float knob)
{
    if (knob == 0.5f)
        return 0.0f;

    return knob < 0.5f ? 2.0f * (knob * 0.999f) - 1.0f : 2.0f * ((knob - 0.5f) * 0.999f) + 0.001f;
}

constexpr bool isOn (float switchValue)
{
    return switchValue > 0.0f;
}
} // namespace marvolen
