/*
 * Measures a formant filter and a pair of low and high cuts from the outside: tones go through a
 * rig, and the amplitude that comes out is compared with a calculated gain. Two helpers supply the
 * measured gain and the expected vowel response. The later tests first empty the effect, by reset
 * or by clear, and check which settings outlast it.
 */
#include "EffectRig.h"
#include "EmptiedTwins.h"

#include <gtest/gtest.h>

#include <complex>

namespace marvolen::test
{
namespace
{
constexpr float rate = EffectRig::defaultRate;

// Uses up the rig it is given, so each measurement needs a new rig or one moved in. The sampleRate
// must be the one the rig was built with, or the effect hears a tone other than hz.
double gainAt (double hz, EffectRig rig, float sampleRate = rate)
{
    // The input has amplitude 1, so the amplitude heard is the gain. Dropping the first 0.25 s
    // keeps the onset out of it.
    const auto heard = rig.play (sine (static_cast<int> (sampleRate / 2), hz, sampleRate, 1.0f));
    return amplitudeAt (secondHalf (heard.right), hz, sampleRate);
}

/** Each formant as hertz and decibels. */
using Vowel = std::array<std::array<double, 2>, 3>;

double vowelResponse (double hz, const Vowel& vowel)
{
    std::complex sum (0.0);

    // Each formant is a band-pass with a Q of 7, summed as complex numbers because neighbours
    // differ in phase. At its own centre, one of -3 dB adds 0.708, or 2.12 after the factor of 3.
    for (const auto& [centre, level] : vowel)
        sum += std::pow (10.0, level / 20) / std::complex (1.0, 7 * (hz / centre - centre / hz));

    return 3 * std::abs (sum);
}
} // namespace

TEST (FormantEffect, PeaksAtTheFormantsOfItsVowelAtAnyRate)
{
    // The last vowel is not yet reached at 0.99.
    const std::pair<float, Vowel> cases[] = {
        { 0.0f, { { { 375, -3 }, { 1810, -23 }, { 2500, -27 } } } },
        { 0.5f, { { { 700, -1 }, { 1200, -5 }, { 2600, -28 } } } },
        { 0.99f, { { { 350, -3 }, { 640, -19 }, { 2550, -43 } } } },
        { 1.0f, { { { 500, -1 }, { 1200, -10 }, { 2675, -27 } } } },
    };

    for (const float sampleRate : { 44100.0f, 96000.0f })
        for (const auto& [knob, vowel] : cases)
            for (const auto& [hz, level] : vowel)
                EXPECT_NEAR (gainAt (hz, { FxType::formant, { 0, 0, knob, 0, 1 }, sampleRate }, sampleRate)
                                 / vowelResponse (hz, vowel),
                             1.0, 0.02)
                    << hz;
}

TEST (FormantEffect, StepsToTheNextVowelWhereItsLfoPeaks)
{
    // A depth of 0.075 is 1.2 steps at the peak, which 0.632 Hz reaches after 0.79 s. The right side is then at rest.
    const auto heard =
        EffectRig (FxType::formant, { 0.5f, 0.296f, 0.25f, 0, 1, 1 }).play (sine (43000, 700, rate, 1.0f));
    // These samples start at 0.885 s, about 0.1 s past the peak.
    EXPECT_NEAR (peak (Samples (heard.left).last (500)),
                 vowelResponse (700, { { { 700, -1 }, { 1200, -5 }, { 2600, -28 } } }), 0.02);
    EXPECT_NEAR (peak (Samples (heard.right).last (500)),
                 vowelResponse (700, { { { 530, -2 }, { 1500, -17 }, { 2500, -24 } } }), 0.02);
}

TEST (HighLowPass, CutsWhereItsKnobsSayAndScalesByGainAndVolume)
{
    EXPECT_NEAR (gainAt (316.2, { FxType::highLowPass, { 0.5f, 1, 0, 1 } }), 0.707, 0.003);
    EXPECT_NEAR (gainAt (1341.6, { FxType::highLowPass, { 0, 0.5f, 0, 1 }, 96000 }, 96000), 0.707, 0.003);
    // 600 Hz lies well between the opened cuts, leaving 10^0.6 * 0.5 = 1.99.
    EXPECT_NEAR (gainAt (600, { FxType::highLowPass, { 0, 1, 1, 0.5f } }), 1.99, 0.003);
}

TEST (HighLowPass, ResetOpensTheFiltersAndEmptiesThem)
{
    EffectRig rig (FxType::highLowPass, { 1, 0, 1, 0.1f });
    rig.play (noise (1000));
    rig->reset();

    EXPECT_LT (peak (rig.play (silence (64)).left), 1.0e-20f);
    // Gain and volume must be back at unity too: before the reset they made 3.98 * 0.1.
    EXPECT_NEAR (gainAt (600, std::move (rig)), 1.0, 0.002);
}

TEST (FilterEffects, KeepTheirSettingsAndNoneOfTheirSoundWhenTheSlotEmptiesThem)
{
    const std::pair<FxType, FxControls> cases[] = {
        { FxType::formant, { 0.5f, 0.5f, 0.25f, 0.5f, 1, 1 } },
        { FxType::formant, { 0, 0, 1, 0, 0.5f } },
        { FxType::highLowPass, { 0.5f, 0.3f, 0.5f, 1 } },
        { FxType::highLowPass, { 1, 0, 0, 0.5f } },
    };

    for (const auto& [type, controls] : cases)
        expectToKeepSettingsNotSound ({ type, controls });
}

TEST (FilterEffects, KeepTheirTuningThroughAClear)
{
    const auto cleared = [] (FxType type, const FxControls& controls)
    {
        EffectRig rig (type, controls);
        rig.play (noise (static_cast<int> (rate), 1.0f));
        // Unlike reset, this must leave the knobs' settings in force.
        rig->clearNow();
        rig.settle (0.1);
        return rig;
    };

    // The low cut at 20 * 250^0.5 Hz, the high cut at 100 * 180^0.5 Hz, and the third vowel.
    EXPECT_NEAR (gainAt (316.2, cleared (FxType::highLowPass, { 0.5f, 1, 0, 1 })), 0.707, 0.003);
    EXPECT_NEAR (gainAt (1341.6, cleared (FxType::highLowPass, { 0, 0.5f, 0, 1 })), 0.707, 0.003);
    EXPECT_NEAR (gainAt (700, cleared (FxType::formant, { 0, 0, 0.5f, 0, 1 }))
                     / vowelResponse (700, { { { 700, -1 }, { 1200, -5 }, { 2600, -28 } } }),
                 1.0, 0.02);
}
} // namespace marvolen::test
