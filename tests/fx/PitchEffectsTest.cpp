#include "EffectRig.h"
#include "EmptiedTwins.h"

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

TEST (PitchShifter, ShiftsEachSideByItsRatioAtAnyRateAlsoOnceEmptied)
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

    for (const bool emptied : { false, true })
        for (const float sampleRate : { 44100.0f, 96000.0f })
            for (const auto& [controls, left, right] : cases)
            {
                EffectRig rig (FxType::pitchShifter, controls, sampleRate);

                if (emptied)
                {
                    rig.play (noise (4800, 1.0f));
                    rig->clearNow();
                    rig.settle (0.1);
                }

                // Whole cycles lie between the taps, so they add up; their windows average 1.5.
                const double hz = 25 * sampleRate / 1102.5;
                const auto heard = rig.play (sine (65536, hz, sampleRate));
                EXPECT_NEAR (levelAt (heard.left, hz * left, sampleRate), 0.75, 0.05) << left << emptied;
                EXPECT_NEAR (levelAt (heard.right, hz * right, sampleRate), 0.75, 0.05) << right << emptied;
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

TEST (PitchEffects, PlayNothingOfTheOldSignalOnceSwitchedOffOrSelectedAgain)
{
    // Each fully wet and lifted, wide, with feedback; the pitch shifter with one voice and two, up and down, plain and
    // detuned, its ring 2205 samples long at any rate. Left alone, the frequency shifter's feedback would keep more
    // than 1e-6 of the noise for over 8 s. The ring modulator holds no sound at all.
    const MemoryCase cases[] = {
        { FxType::ringModulator, { 0.5f, 1, 1, 1, 0, 1 }, 0.5 },
        { FxType::frequencyShifter, { 0.5f, 0.5f, 1, 1, 1 }, 10.0 },
        { FxType::pitchShifter, { 1, 1, 1, 1 }, 0.5 },
        { FxType::pitchShifter, { 1, 1, 1, 1, 0, 1, 1 }, 0.5 },
        { FxType::pitchShifter, { 0.5f, 0, 1, 1, 0, 0, 1 }, 0.5 },
    };

    for (const auto& memory : cases)
        expectToKeepSettingsNotSound (memory);
}
} // namespace marvolen::test
