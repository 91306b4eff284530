/*
 * Holds the delay modes to the same promises, by running each test once for each type in Units.
 * The modes must sustain without growing, fall silent on reset, build up no tone at half the
 * sample rate, and stay finite without allocating. Most tests use the rig and shortEchoes. The
 * long sine and the random test drive the unit directly, because they choose their own block sizes
 * and order of calls.
 */
#include "DelayRig.h"
#include "delay/DualDelayUnit.h"
#include "delay/FormantDelayUnit.h"
#include "delay/LofiDelayUnit.h"
#include "delay/MTapDelayUnit.h"
#include "delay/PmDelayUnit.h"
#include "support/Allocations.h"
#include "support/SyncKnob.h"

#include <gtest/gtest.h>
#include <random>

namespace marvolen::test
{
namespace
{
template <typename Unit>
class EveryDelayMode : public testing::Test
{
};

using Units = testing::Types<ZuSimpleDelayUnit, ZuDualDelayUnit, ZuMTapDelayUnit, ZuLofiDelayUnit, ZuFormantDelayUnit,
                             ZuPmDelayUnit3>;
// A new mode joins all the tests below once it is added to Units.
TYPED_TEST_SUITE (EveryDelayMode, Units);

Settings shortEchoes (float feedbackPosition)
{
    Settings settings;

    // Both lines get the same settings, so a mode with a second line does not keep that one at its
    // defaults.
    for (const int line : { 0, lineB })
        settings.insert (settings.end(), { { line + timeRange, 0.0f },
                                           { line + delayTime, 0.2f },
                                           { line + feedback, feedbackPosition },
                                           { line + feedbackHighCut, 1.0f } });

    return settings;
}

float peakOf (const Audio& audio)
{
    return std::max (peak (audio.left), peak (audio.right));
}
} // namespace

TYPED_TEST (EveryDelayMode, SustainsAtFullFeedbackWithoutGrowingAndDiesAwayBelowIt)
{
    auto delay = rig<TypeParam> (shortEchoes (1.0f));
    // One burst starts the loop and only silence follows, so all that is heard later comes from
    // feedback.
    delay.play (noise (delay.samples (0.2), 1.0f));
    const float early = peakOf (delay.wait (0.5));
    delay.wait (2.0);
    const float late = peakOf (delay.wait (0.2));

    // The multi-tap mode stops short of unity.
    EXPECT_GT (late, (std::is_same_v<TypeParam, ZuMTapDelayUnit> ? 1.0e-4f : 0.1f));
    // The level after more than two seconds must lie below the early peak, and below 2.5 even if
    // that peak was higher.
    EXPECT_LT (late, std::min (early, 2.5f));

    // The feedback is lowered while the echoes still sound, so this also shows that a running loop
    // obeys the knob.
    delay.set (shortEchoes (0.5f));
    delay.wait (2.0);
    EXPECT_LT (peakOf (delay.wait (0.1)), 1.0e-5f);
}

TYPED_TEST (EveryDelayMode, IsSilentAfterEveryResetAndAfterARateChange)
{
    auto delay = rig<TypeParam> (shortEchoes (1.0f));

    for (int round = 0; round < 3; ++round)
    {
        // Shows that there is something to clear, and in later rounds that the unit still plays
        // after a reset.
        ASSERT_GT (peakOf (delay.play (noise (delay.samples (0.2), 1.0f))), 0.1f);

        // The first two rounds reset and the last prepares the unit anew at another rate, which
        // must empty the lines just as well.
        if (round < 2)
            delay.unit->reset();
        else
            delay.unit->prepareToPlay (96000.0f, 512);

        EXPECT_LT (peakOf (delay.wait (0.3)), 1.0e-15f) << round;
    }
}

TYPED_TEST (EveryDelayMode, KeepsNoToneAtHalfTheRateThroughTenMinutesOfASineAtAWholeSampleTime)
{
    // A quarter at 120 bpm, or 100 ms four times over in the pitch-modulated mode: 24000 and 19200 samples.
    constexpr float rate = 48000.0f;
    const bool isPitchModulated = std::is_same_v<TypeParam, ZuPmDelayUnit3>;
    TypeParam unit;

    for (const int line : { 0, lineB })
    {
        const Settings settings = isPitchModulated ? Settings { { delayTime, 45.5f / 59.0f },
                                                                { ZuPmDelayUnit3::timeAdjust, 1.0f },
                                                                { ZuPmDelayUnit3::timeMultiplier, 2.0f } }
                                                   : Settings { { timeSync, 1.0f }, { delayTime, syncKnob (6) } };

        for (const auto& [number, value] : settings)
            unit.setParameter (line + number, value);
    }

    unit.setBpm (120.0f);
    unit.prepareToPlay (rate, 512);

    // The input is a plain 1 kHz tone, so anything found at 24 kHz in the last second must have
    // built up inside the unit.
    const auto heard = lastSecondOfSine (600.0, 1000.0, rate, [&] (StereoBlock block) { unit.process (block, {}); });
    EXPECT_LT (halfRateAmplitude (heard), 1.0e-6);
}

TYPED_TEST (EveryDelayMode, StaysFiniteAndAllocatesNothingWhateverItIsGiven)
{
    for (const float rate : { 8000.0f, 44100.0f, 192000.0f })
    {
        TypeParam unit;
        // Prepared for 64 samples, yet the blocks below run from 0 to 699, so a unit must not rely
        // on the announced size.
        unit.prepareToPlay (rate, 64);

        // Seeded anew for each rate, so every mode and rate gets the same run of knobs and blocks
        // and a failure can be repeated.
        std::mt19937 random (7);
        // The second source is at 30, far beyond full scale, to push modulated times and levels
        // past their ranges.
        const auto modulation = SteadyModulation().set (0, 1.0f).set (1, 30.0f);

        for (int round = 0; round < 400; ++round)
        {
            // Rounds 9, 59, 109 and so on are extremely loud: 1e20 squared is already too large
            // for a float. Later rounds show whether the unit recovers. The noise is made outside
            // the lambda, so its memory is not counted.
            auto audio = noise (random() % 4 == 0 ? 0 : random() % 700, round % 50 == 9 ? 1.0e20f : 0.5f, round);

            const auto turnKnobsAndPlay = [&]
            {
                for (int change = 0; change < 12; ++change)
                    unit.setParameter (random() % (2 * lineB), static_cast<float> (random() % 5) / 4.0f);

                unit.setBpm (static_cast<float> (1 + random() % 999));
                unit.process (audio.block (0, audio.size()), modulation);
            };

            // Checked in each round, so the message names the first one that went wrong.
            ASSERT_EQ (countAllocations (turnKnobsAndPlay), 0);
            ASSERT_TRUE (isFinite (audio)) << rate << " Hz, round " << round;
        }
    }
}
} // namespace marvolen::test
