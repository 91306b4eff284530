#include "DelayRig.h"
#include "delay/SimpleDelayUnit.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
/** 100 ms, and a feedback of one half. */
DelayRig simple (Settings settings, DelayRig::Setup setup = {})
{
    settings.insert (settings.begin(), { { delayTime, 0.0f }, { feedback, feedbackKnob (0.5) } });
    return rig<ZuSimpleDelayUnit> (settings, std::move (setup));
}

/** What is left of a tone after one trip through the feedback path. */
double secondEchoOf (double hz, DelayRig& delay)
{
    auto audio = sine (delay.samples (0.3), hz, delay.setup.rate, 0.01f);
    std::fill (audio.left.begin() + delay.samples (0.1), audio.left.end(), 0.0f);
    audio = delay.play (audio);

    const auto echo = Samples (audio.left).subspan (delay.samples (0.22), delay.samples (0.07));
    return amplitudeAt (echo, hz, delay.setup.rate) / 0.01;
}
} // namespace

TEST (SimpleDelay, PlaysTheTimeOfItsRangeOrNoteValue)
{
    const struct
    {
        float range, knob, sync, bpm;
        double seconds;
    } cases[] = {
        { 0, 0.0f, 0, 120, 0.03 }, { 0, 1.0f, 0, 120, 0.3 },     { 1, 0.5f, 0, 90, 0.31623 }, { 1, 1.0f, 0, 120, 1.0 },
        { 2, 0.5f, 0, 120, 1.6 },  { 2, 1.0f, 0, 120, 3.2 },     { 0, 1.0f, 1, 120, 2.0 },    { 2, 0.0f, 1, 120, 0.03 },
        { 1, 0.5f, 1, 90, 0.25 },  { 1, 0.7f, 1, 140, 0.42857 }, { 1, 1.0f, 1, 30, 4.0 },
    };

    for (const auto& [range, knob, sync, bpm, seconds] : cases)
    {
        SCOPED_TRACE (seconds);
        auto delay = simple ({ { timeRange, range }, { delayTime, knob }, { timeSync, sync }, { feedback, 0.0f } });
        delay.unit->setBpm (bpm);
        delay.settle();
        delay.expectEchoes (seconds + 0.1, { { seconds, 1.0 } }, { { seconds, 1.0 } });
    }
}

TEST (SimpleDelay, PlaysItsSettingsAtEveryRateWhetherTheyCameBeforeOrAfter)
{
    for (const float rate : { 44100.0f, 48000.0f, 96000.0f })
        for (const bool settingsFirst : { true, false })
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, settings first: " << settingsFirst);
            auto delay = simple ({ { timeOffset, 1.0f }, { feedbackHighCut, 1.0f } }, { rate, settingsFirst });
            delay.expectEchoes (0.35, { { 0.1, 1.0 }, { 0.2, 0.5 }, { 0.3, 0.25 } },
                                { { 0.133, 1.0 }, { 0.266, 0.5 } });

            auto dark = simple ({ { feedbackHighCut, 0.0f } }, { rate, settingsFirst });
            EXPECT_NEAR (secondEchoOf (300.0, dark), 0.5 * 0.707, 0.005);

            auto thin = simple ({ { feedbackLowCut, 1.0f } }, { rate, settingsFirst });
            EXPECT_NEAR (secondEchoOf (350.0, thin), 0.5 * 0.0985, 0.001);
        }
}

TEST (SimpleDelay, PingPongAlternatesSidesEveryDelayTimeAndIgnoresTheOffset)
{
    simple ({ { pingPong, 1.0f }, { timeOffset, 1.0f } })
        .expectEchoes (0.45, { { 0.1, 0.707 }, { 0.3, 0.354 } }, { { 0.2, 0.707 }, { 0.4, 0.354 } }, 1.0f, 0.0f);
}

TEST (SimpleDelay, TheLongestPingPongFitsTheLines)
{
    auto delay = simple ({ { pingPong, 1.0f }, { timeSync, 1.0f }, { delayTime, 1.0f } });
    delay.unit->setBpm (20.0f);
    delay.settle();
    delay.expectEchoes (8.1, { { 4.0, 0.707 } }, { { 8.0, 0.707 } }, 0.0f, 1.0f);
}

TEST (SimpleDelay, CrossFeedbackChangesSidesAndAppliesTheAmountTwice)
{
    simple ({ { crossFeedback, 1.0f } })
        .expectEchoes (0.35, { { 0.1, 1.0 }, { 0.3, 0.0625 } }, { { 0.2, 0.25 } }, 1.0f, 0.0f);
}

TEST (SimpleDelay, ModulationMovesTimeAndFeedbackWithinTheirLimits)
{
    const auto both = SteadyModulation().set (0, 1.0f).set (1, 1.0f);
    const auto secondOnly = SteadyModulation().set (1, 0.5f);

    const struct
    {
        Settings settings;
        const SteadyModulation& modulation;
        Echoes echoes;
    } cases[] = {
        { { { timeMod1, 0.75f } }, both, { { 0.175, 1.0 }, { 0.35, 0.5 } } },
        { { { timeMod1, 1.0f }, { timeMod2, 1.0f } }, both, { { 1.1, 1.0 } } },
        { { { timeMod1, 1.0f }, { timeMod2, 1.0f } }, secondOnly, { { 0.4, 1.0 } } },
        { { { timeMod2, 0.0f }, { feedback, 0.0f } }, both, { { 0.005, 1.0 } } },
        { { { feedbackMod1, 0.25f } }, both, { { 0.1, 1.0 }, { 0.2, 0.323 } } },
        { { { feedbackMod2, 1.0f } }, both, { { 0.1, 1.0 }, { 0.2, 1.1 } } },
    };

    for (const auto& [settings, modulation, echoes] : cases)
        simple (settings, { .modulation = modulation }).expectEchoes (echoes.back().seconds + 0.05, echoes, echoes);
}

TEST (SimpleDelay, ATempoChangeDipsTheFeedbackAndLetsItReturn)
{
    // At 1 s the dip goes to 0.81, which takes 33 blocks of 128 samples.
    auto delay = simple ({ { delayTime, 1.0f } });
    delay.play (sine (48000, 1500.0, 48000.0, 0.01f));
    delay.unit->setBpm (100.0f);
    delay.wait (1.0);

    const auto repeats = delay.wait (0.5).left;
    const auto gainInBlock = [&] (int block) { return peak (Samples (repeats).subspan (block * 128, 64)) / 0.005; };

    EXPECT_NEAR (gainInBlock (32), 0.81, 0.015);
    EXPECT_NEAR (gainInBlock (70), 1.0, 0.015);
}
} // namespace marvolen::test
