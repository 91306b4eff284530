/*
 * Compares the lane versions of sine, exponential, logarithm and rounding with the standard
 * library, reading lane 1 of a vector filled with one value.
 */
#include "dsp/LaneMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace marvolen::test
{
TEST (LaneMath, MatchesTheStandardLibraryToSinglePrecision)
{
    for (int i = 0; i <= 10000; ++i)
    {
        const float phase = static_cast<float> (i) / 10000;
        ASSERT_NEAR (sineOfCycle (allLanes (phase))[1], std::sin (2 * std::numbers::pi * phase), 3.0e-7) << phase;

        // Powers from -126 to 126 stay within the normal floats. The exponential is judged by its
        // ratio, as its results span some 76 decades.
        const float power = 252 * phase - 126;
        const double exact = std::exp2 (static_cast<double> (power));
        ASSERT_NEAR (binaryExp (allLanes (power))[1] / exact, 1.0, 3.0e-7) << power;
        ASSERT_NEAR (binaryLog (allLanes (static_cast<float> (exact)))[1], power, 3.0e-7 + 1.2e-7 * std::abs (power));
    }

    // Adding 0.5 and cutting off the fraction would fail here: 0.49999997 + 0.5 rounds up to 1,
    // and 8388609 + 0.5 to 8388610.
    for (const float value : { 0.0f, 0.49999997f, 0.5f, -0.5f, 2.5f, -7.49f, 4194305.0f, 8388609.0f })
    {
        EXPECT_EQ (rounded (allLanes (value))[1], std::round (value));
        EXPECT_EQ (roundedAtAnySize (allLanes (value))[1], std::round (value));
    }

    // Beyond the limit of rounded, where the quantisers still meet such values.
    for (const float value : { 8388607.5f, -3.0e9f, 1.0e30f, -INFINITY })
        EXPECT_EQ (roundedAtAnySize (allLanes (value))[1], std::round (value)) << value;

    // NaN equals nothing, itself included, so it cannot go through the comparison above.
    EXPECT_TRUE (std::isnan (roundedAtAnySize (allLanes (NAN))[1]));
}
} // namespace marvolen::test
