/*
 * Measures the vowel filter of the formant delay with sine tones and compares it with a calculated
 * ideal. expectVowels probes both sides at the formants of both vowels, so a swapped side or vowel
 * shows up as a wrong gain. The last test changes the vowel while echoes are under way, to tell a
 * filter before the lines from one after them.
 */
#include "DelayRig.h"
#include "delay/FormantDelayUnit.h"

#include <complex>
#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
using enum ZuFormantDelayUnit::OwnParameter;
using Formants = std::array<double, 3>;

/** By the value of the vowel parameter. */
constexpr Formants vowels[] = {
    { 500, 1200, 2675 }, { 350, 640, 2550 }, { 375, 1810, 2500 }, { 530, 1500, 2500 }, { 700, 1200, 2600 },
};

DelayRig formant (Settings settings, DelayRig::Setup setup = {})
{
    // Feedback and smoothing are off and the time is short unless a test says otherwise, so a tone
    // passes the filter once and a steady gain comes quickly.
    settings.insert (settings.begin(), { { delayTime, 0.0f }, { feedback, 0.0f }, { vowelSmoothing, 0.0f } });
    return rig<ZuFormantDelayUnit> (settings, std::move (setup));
}

/** Three analogue band-passes with a Q of 7, at -1, -5 and -28 dB, times 4. */
double idealGain (const Formants& centres, double hz)
{
    std::complex<double> sum;

    for (int band = 0; const double level : { 0.8913, 0.5623, 0.0398 })
    {
        const double ratio = hz / centres[band++];
        // The bands are added as complex numbers because their phases differ. At its centre a band
        // gives its full level, 4 * 0.8913 = 3.57 for the first, and the others add little: vowel
        // 4 at 700 Hz comes to about 3.6.
        sum += 4.0 * level / std::complex<double> (1.0, 7.0 * (ratio - 1.0 / ratio));
    }

    return std::abs (sum);
}

void expectVowels (DelayRig delay, const Formants& left, const Formants& right)
{
    for (const auto& probes : { left, right })
        for (const double hz : probes)
        {
            // Only the second half of the tone is measured, after the delay and the filters have
            // settled.
            const auto output = delay.play (sine (delay.samples (0.3), hz, delay.setup.rate, 0.1f));
            const auto gain = [&] (Samples side)
            { return amplitudeAt (secondHalf (side), hz, delay.setup.rate) / 0.1; };

            EXPECT_NEAR (gain (output.left) / idealGain (left, hz), 1.0, 0.05) << hz;
            EXPECT_NEAR (gain (output.right) / idealGain (right, hz), 1.0, 0.05) << hz;
        }
}
} // namespace

TEST (FormantDelay, EachSideHasTheFormantsOfItsVowel)
{
    const std::tuple<int, int, float> cases[] = { { 0, 1, 44100.0f }, { 2, 3, 48000.0f }, { 4, 0, 96000.0f } };

    // vowelPost is 0 in the first case and 1 in the others, so the filter is checked in both
    // places.
    for (const auto& [left, right, rate] : cases)
        expectVowels (formant ({ { leftVowel, left }, { rightVowel, right }, { vowelPost, left > 0 } }, { rate }),
                      vowels[left], vowels[right]);
}

TEST (FormantDelay, ModulationStepsThroughTheVowelsAndWrapsByFour)
{
    // The expected vowels fit three steps either way: 4 + 3 = 7 wraps by four to 3, and 4 - 3 is
    // 1.
    expectVowels (formant ({ { leftVowel, 4 }, { leftVowelMod1, 1.0f }, { rightVowel, 4 }, { rightVowelMod2, 0.0f } },
                           { .modulation = SteadyModulation().set (0, 1.0f).set (1, 1.0f) }),
                  vowels[3], vowels[1]);
}

TEST (FormantDelay, AVowelChangeReachesEchoesOnTheirWayOnlyAfterTheLinesAndAtTheSmoothingsPace)
{
    const struct
    {
        float post, smoothing;
        double lowest, highest;
    } cases[] = { { 0, 0, 3.4, 3.7 }, { 1, 0, 1.4, 1.9 }, { 1, 1, 0.2, 1.2 } };

    // At 700 Hz vowel 4 gives about 3.6 and vowel 1 about 1.7. Filtered before the lines, the
    // echoes keep the old gain; filtered after them, they take the new one. With full smoothing
    // the filter is still on its way and gives less than either.
    for (const auto& [post, smoothing, lowest, highest] : cases)
    {
        auto delay = formant ({ { delayTime, 1.0f }, { leftVowel, 4 }, { vowelPost, post } });
        delay.settle();
        delay.play (sine (48000, 700.0, 48000.0, 0.1f));
        // The smoothing is set first, so that it is in force when the vowel changes.
        delay.set ({ { vowelSmoothing, smoothing }, { leftVowel, 1 } });

        const double gain = peak (secondHalf (delay.wait (0.5).left)) / 0.1;
        EXPECT_GT (gain, lowest);
        EXPECT_LT (gain, highest);
    }
}
} // namespace marvolen::test
