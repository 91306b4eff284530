#pragma once

#include "dsp/Lanes.h"

#include <bit>
#include <cstdint>
#include <emmintrin.h>

// What <cmath> does for a float, for four at once and without a call. The results are the same on every target.
namespace marvolen
{
inline Lanes larger (Lanes a, Lanes b)
{
    return _mm_max_ps (a, b);
}

/** Towards zero; beyond two thousand million it gives that limit. */
inline Lanes truncated (Lanes value)
{
    return toFloats (toInts (clip (value, -2.0e9f, 2.0e9f)));
}

/** To the nearest whole number, halves away from zero; limited as truncated is. */
inline Lanes rounded (Lanes value)
{
    constexpr float justBelowHalf = 0.49999997f;
    return truncated (value + _mm_or_ps (_mm_and_ps (value, allLanes (-0.0f)), allLanes (justBelowHalf)));
}

/** The same without a limit. From 2^23 up every float is whole already, however large; NaN stays NaN. */
inline Lanes roundedAtAnySize (Lanes value)
{
    constexpr float allWhole = 8388608.0f;
    return magnitude (value) < allWhole ? rounded (value) : value;
}

/** sin (2 pi phase) within 3e-7, for a phase from 0 to 1. */
inline Lanes sineOfCycle (Lanes phase)
{
    // Mirror the phase into the quarter cycles around 0, where the series is short.
    const Lanes mirrored = phase > 0.75f ? phase - 1.0f : _mm_min_ps (phase, 0.5f - phase);
    const Lanes x = 6.2831855f * mirrored;
    const Lanes x2 = x * x;
    const Lanes x4 = x2 * x2;
    const Lanes tail =
        (-1.0f / 6 + x2 * (1.0f / 120)) + x4 * ((-1.0f / 5040 + x2 * (1.0f / 362880)) + x4 * (-1.0f / 39916800));
    return x + x * x2 * tail;
}

/** log2 of a positive value, within 2e-7 and the result's own rounding. */
inline Lanes binaryLog (Lanes value)
{
    // Split off the power of two that leaves a mantissa between the root of a half and the root of two.
    const auto bits = std::bit_cast<IntLanes> (value);
    const IntLanes octaves = (bits - std::bit_cast<std::int32_t> (0.70710678f)) >> 23;
    const auto mantissa = std::bit_cast<Lanes> (bits - octaves * (1 << 23));

    const Lanes t = (mantissa - 1.0f) / (mantissa + 1.0f);
    const Lanes t2 = t * t;
    const Lanes series = (2.8853901f + 0.9617967f * t2) + t2 * t2 * (0.5770780f + 0.4121986f * t2);
    return toFloats (octaves) + t * series;
}

/** 2 to a power from -126 to 126, within three parts in ten million. */
inline Lanes binaryExp (Lanes power)
{
    const auto octaves = std::bit_cast<IntLanes> (_mm_cvtps_epi32 (power));
    const Lanes f = power - toFloats (octaves);
    const Lanes f2 = f * f;
    const Lanes tail =
        (0.24022651f + 0.055504109f * f) + f2 * ((0.0096181291f + 0.0013333558f * f) + 0.0001540353f * f2);
    return (1.0f + (0.69314718f * f + f2 * tail)) * std::bit_cast<Lanes> ((octaves + 127) << 23);
}
} // namespace marvolen
