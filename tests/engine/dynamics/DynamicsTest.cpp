#include "engine/dynamics/DuckerUnit.h"
#include "engine/dynamics/Limiter.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
constexpr int rate = 96000;
constexpr float ceiling = 0.96716f;

/** The gain after that long a key, which sounds on its right side only. */
double duckedDecibels (DuckerUnit& ducker, float keyLevel, int milliseconds)
{
    const int length = milliseconds * rate / 1000;
    auto wet = constant (length, 1.0f);
    Audio key { silence (length).left, constant (length, -keyLevel).right };

    ducker.process (wet.block (0, length), key.block (0, length));
    EXPECT_EQ (wet.left, wet.right);
    return decibels (wet.left.back());
}

Audio limit (Audio input)
{
    Limiter2 limiter;
    limiter.setSampleRate (rate);
    return render (std::move (input), 100, [&] (StereoBlock block) { limiter.process (block); });
}
} // namespace

TEST (Ducker, TakesAwayTheKeysExcessWithinItsAttackAndGivesItBackWithinItsRelease)
{
    DuckerUnit ducker;
    ducker.setSensitivity (1.0f);
    ducker.setAttack (0.5f);
    ducker.setRelease (0.0f);
    ducker.setSampleRate (rate);

    constexpr float threshold = 0.01f / 1.95f;
    EXPECT_EQ (duckedDecibels (ducker, 0.99f * threshold, 100), 0.0);
    EXPECT_NEAR (duckedDecibels (ducker, 10.0f * threshold, 47), -19.6 * 0.9, 0.03);
    EXPECT_NEAR (duckedDecibels (ducker, 10.0f * threshold, 300), -19.6, 0.01);
    EXPECT_NEAR (duckedDecibels (ducker, 0.0f, 30), -1.96, 0.01);

    ducker.setSensitivity (0.0f);
    EXPECT_EQ (duckedDecibels (ducker, 100.0f, 400), 0.0);
}

TEST (Limiter, OnlyDelaysWhatIsBelowItsCeiling)
{
    const auto output = limit (impulse (rate / 2, 0.9f, -0.5f, rate / 4));
    EXPECT_LT (maxDifference (output, impulse (rate / 2, 0.9f, -0.5f, rate / 4 + 220)), 3.0e-4f);
}

TEST (Limiter, HoldsBothChannelsToTheLouderOneAndRecovers)
{
    auto input = constant (rate, 0.5f);
    std::fill_n (input.right.begin() + rate / 4, rate / 4, -4.0f);
    const auto output = limit (input);

    // When the step comes out, the 5 ms attack has had 221 samples.
    EXPECT_NEAR (peak (output.right), 4.0 * ceiling / (4.0 - (4.0 - ceiling) * 0.12), 0.002);
    EXPECT_NEAR (output.right[rate / 2], -ceiling, 1.0e-4);
    EXPECT_NEAR (output.left[rate / 2], ceiling / 8.0, 1.0e-4);

    // The hold runs out 200 samples after the step; half the release time later a tenth of the way is left.
    EXPECT_NEAR (output.left[rate / 2 + 200 + rate / 10], 0.5 * ceiling / (ceiling + (4.0 - ceiling) * 0.1), 0.002);
}
} // namespace marvolen::test
