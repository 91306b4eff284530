#include "EffectRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marvolen::test
{
namespace
{
constexpr float rate = EffectRig::defaultRate;

double levelAt (const std::vector<float>& channel, double hz, double sampleRate = rate)
{
    return amplitudeAt (secondHalf (channel), hz, sampleRate);
}

/** How much is left when the channels are added. */
float sumPeak (Audio audio)
{
    std::ranges::transform (audio.left, audio.right, audio.left.begin(), std::plus());
    return peak (secondHalf (audio.left));
}
} // namespace

TEST (RingModulator, ReplacesAToneWithTwoSideBandsAndMoreWhenSquared)
{
    const auto tone = sine (9600, 5000, rate, 1.0f);
    const auto pure = EffectRig (FxType::ringModulator, { 1, 0, 0, 1, 0, 1 }).play (tone);

    for (const auto& [hz, level] : { std::pair { 4000, 0.7 }, { 6000, 0.7 }, { 5000, 0.0 }, { 8000, 0.0 } })
        EXPECT_NEAR (levelAt (pure.left, hz), level, 0.001) << hz;

    EXPECT_LT (sumPeak (pure), 1.0e-5f);

    const auto squared = EffectRig (FxType::ringModulator, { 1, 1, 0, 1 }).play (tone);
    EXPECT_NEAR (levelAt (squared.left, 8000), 0.25, 0.02);
    EXPECT_EQ (squared.left, squared.right);
}

TEST (FrequencyShifter, GivesBothSideBandsAndFurtherOnesWithFeedback)
{
    // The oscillator's smoother passes 0.365 of 200 Hz.
    const auto tone = sine (19200, 1000, rate, 1.0f);
    const auto plain = EffectRig (FxType::frequencyShifter, { 1, 1, 0, 0, 1 }).play (tone);

    for (const auto& [hz, level] :
         { std::pair { 800, 1.2 * 0.365 }, { 1200, 1.2 * 0.365 }, { 1000, 0.0 }, { 1400, 0.0 } })
        EXPECT_NEAR (levelAt (plain.left, hz), level, 0.005) << hz;

    EXPECT_LT (sumPeak (plain), 0.02f);
    EXPECT_GT (levelAt (EffectRig (FxType::frequencyShifter, { 1, 0, 1, 0, 1 }).play (tone).left, 1400), 0.06);
    EXPECT_EQ (EffectRig (FxType::frequencyShifter, { 0, 1, 1, 1, 1 }).play (tone), tone);
}

TEST (FrequencyShifter, StartsItsOscillatorHalfACycleOn)
{
    // At 44.72 Hz the first phase is 0.000932, between the first two points of a table that begins at
    // sin (2 pi (0 / 257 + 0.5)), -8.742278e-8 with the float 2 pi, and sin (2 pi (1 / 257 + 0.5)), -0.02444581
    // with the argument rounded to a float. So the smoother's first output is 0.05 (0.76149 (-8.742278e-8) +
    // 0.23851 (-0.02444581)); an impulse leaves the first two sections as 0.94657 * 0.06338, and the wet signal is
    // twice their product times 1.2: -4.197663e-5 in all. A table of -sin (2 pi i / 257) gives -4.197607e-5.
    auto heard = EffectRig (FxType::frequencyShifter, { 0.5f, 0, 0, 0, 1 }).play (impulse (64));
    EXPECT_NEAR (heard.left[0], -4.197663e-5, 1.0e-10);
}

TEST (PitchShifter, ShiftsEachSideByItsRatioAtAnyRate)
{
    const struct
    {
        FxControls controls;
        double left, right;
    } cases[] = {
        { { 1, 0, 0, 1 }, 2, 2 },
        { { 1, 1, 0, 1 }, 2, 2.3 },
        { { 0.5f, 0, 0, 1 }, 1.18274, 1.18274 },
        { { 1, 1, 0, 1, 0, 0, 1 }, 0.5, 0.35 },
        { { 1, 1, 0, 1, 0, 1, 0 }, 1.07, 1.065 },
        { { 1, 1, 0, 1, 0, 1, 1 }, 0.9, 0.87 },
    };

    for (const float sampleRate : { 44100.0f, 96000.0f })
        for (const auto& [controls, left, right] : cases)
        {
            // Whole cycles lie between the taps, so they add up; their windows average 1.5.
            const double hz = 25 * sampleRate / 1102.5;
            const auto heard =
                EffectRig (FxType::pitchShifter, controls, sampleRate).play (sine (65536, hz, sampleRate));
            EXPECT_NEAR (levelAt (heard.left, hz * left, sampleRate), 0.75, 0.05) << left;
            EXPECT_NEAR (levelAt (heard.right, hz * right, sampleRate), 0.75, 0.05) << right;
        }
}

TEST (PitchShifter, ResetLeavesNothingOfTheOldSoundOrSettings)
{
    EffectRig used (FxType::pitchShifter, { 1, 1, 1, 0.5f, 0, 1, 1 });
    EffectRig unused (FxType::pitchShifter, {});
    used.play (noise (5000));
    used->reset();
    unused->reset();

    const auto heard = used.play (noise (5000));
    EXPECT_EQ (heard, unused.play (noise (5000)));
    EXPECT_GT (rms (heard.left), 0.05);
}
} // namespace marvolen::test
