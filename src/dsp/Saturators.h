#pragma once

#include "dsp/Lanes.h"

// The soft clippers, each for a float or for Lanes. All give their limit, never NaN, on large input.
namespace marvolen
{
/** A rational tanh, limited to -1..1, which bounds the delay modes' feedback. */
template <typename Sample>
Sample padeTanh (Sample input)
{
    // The curve has reached 1 near 5, and its seventh power would overflow on large input.
    const Sample x = clip (input, -100.0f, 100.0f);
    const Sample x2 = x * x;
    const Sample numerator = x * (((x2 + 378.0f) * x2 + 17325.0f) * x2 + 135135.0f);
    const Sample denominator = ((28.0f * x2 + 3150.0f) * x2 + 62370.0f) * x2 + 135135.0f;
    return clip (numerator / denominator, -1.0f, 1.0f);
}

/** x / (1 + 0.28 x^2): peaks near 0.94, then falls back towards 0. */
template <typename Sample>
Sample FxLib_softSaturate (Sample input)
{
    const Sample x = clip (input, -1.0e18f, 1.0e18f);
    return x / (1.0f + 0.28f * (x * x));
}

/** Close to x for small input and tending to 1.008, which bounds the loops of the echo effects. */
template <typename Sample>
Sample rationalSaturate (Sample input)
{
    const Sample x = clip (input, -1.0e8f, 1.0e8f);
    const Sample a = magnitude (x);
    const Sample x2 = x * x;
    return x * (2.4555075f * (1.0f + a) + (0.89322984f + 0.82122666f * a) * x2)
           / (2.4450665f + a * (1.0f + 0.8146427f * a) * (2.4450665f + x2));
}
} // namespace marvolen
