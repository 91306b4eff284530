#include "DelayRig.h"
#include "delay/PmDelayUnit.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
using enum ZuPmDelayUnit3::OwnParameter;

/** Line A at 59 ms on the left and line B at 256 ms on the right, without feedback. */
DelayRig pm (Settings settings, DelayRig::Setup setup = {})
{
    settings.insert (settings.begin(), { { delayTime, 0.5f },
                                         { pan, 0.0f },
                                         { feedback, 0.0f },
                                         { lineB + delayTime, 1.0f },
                                         { lineB + pan, 1.0f },
                                         { lineB + feedback, 0.0f } });
    return rig<ZuPmDelayUnit3> (settings, std::move (setup));
}

/** An input on one side only: 0.707 of it at a level of 1.7. */
constexpr double full = 1.202;
} // namespace

TEST (PmDelay, EachLineHasItsOwnTimeFeedbackLevelPanAndPhase)
{
    const struct
    {
        Settings settings;
        Echoes left, right;
    } cases[] = {
        { {}, { { 0.059, full } }, { { 0.256, full } } },
        { { { timeAdjust, 0.0f }, { timeMultiplier, 5 } }, { { 0.0885, full } }, { { 0.384, full } } },
        { { { delayTime, 0.0f } }, { { 0.001, full } }, { { 0.256, full } } },
        { { { linkTimes, 1.0f } }, { { 0.059, full } }, { { 0.059, full } } },
        { { { invertPhase, 1.0f }, { lineB + mix, 0.25f } }, { { 0.059, -full } }, { { 0.256, 0.5 * full } } },
        { { { pan, 0.5f }, { lineB + mix, 0.0f } }, { { 0.059, 0.85 } }, { { 0.059, 0.85 } } },
        { { { lineB + timeMod1, 0.25f } }, { { 0.059, full } }, { { 0.181, full } } },
        { { { lineB + feedback, feedbackKnob (0.5, 1.05) } },
          { { 0.059, full } },
          { { 0.256, full }, { 0.512, 0.6 } } },
    };

    for (int index = 0; const auto& [settings, left, right] : cases)
    {
        SCOPED_TRACE (index);
        const float rate = std::array { 44100.0f, 48000.0f, 96000.0f }[index++ % 3];
        pm (settings, { rate, true, SteadyModulation().set (0, 1.0f) }).expectEchoes (0.6, left, right, 0.0f, 1.0f);
    }
}

TEST (PmDelay, TheFeedbackCutsHoldAtEveryRateWhetherTheyCameBeforeOrAfter)
{
    const Settings settings { { delayTime, 1.0f },
                              { feedback, feedbackKnob (0.5, 1.05) },
                              { feedbackHighCut, 0.0f },
                              { lineB + feedback, feedbackKnob (0.5, 1.05) } };

    for (const float rate : { 44100.0f, 96000.0f })
        for (const bool settingsFirst : { true, false })
            for (const auto& [hz, left, right] : { std::array { 800.0, 0.704, 0.995 }, { 70.0, 0.704, 0.707 } })
            {
                auto delay = pm (settings, { rate, settingsFirst });
                delay.play (sine (delay.samples (0.25), hz, rate, 0.01f));
                const auto first = delay.wait (0.256);
                const auto second = delay.wait (0.25);

                const auto level = [&] (Samples side) { return amplitudeAt (side, hz, rate); };
                EXPECT_NEAR (level (second.left) / level (first.left), 0.5 * left, 0.005) << hz;
                EXPECT_NEAR (level (second.right) / level (first.right), 0.5 * right, 0.005) << hz;
            }
}

TEST (PmDelay, HoldLoopsTheLastPeriodThroughAWindowForwardsOrBackwards)
{
    for (const float rate : { 8000.0f, 48000.0f })
        for (const float reverse : { 0.0f, 1.0f })
        {
            auto delay = pm ({ { holdReverse, reverse } }, { rate });
            const int period = delay.samples (0.256);

            // The last period is silent for its first half, and steady for its second.
            delay.play (constant (period / 2, 0.25f));
            delay.set ({ { hold, 1.0f } });
            delay.play (noise (delay.samples (0.5)));
            delay.unit->reset();

            const auto loop = delay.play (noise (4 * period)).right;
            const auto gap = std::search_n (loop.begin(), loop.end(), period / 4, 0.0f);
            const auto start =
                std::find_if (gap, loop.end(), [] (float sample) { return sample != 0.0f; }) - loop.begin();
            ASSERT_LT (start, 2 * period + 8);

            const auto at = [&] (double phase)
            { return loop[start + static_cast<int> (phase * period)] / (0.5 * full); };
            EXPECT_NEAR (at (0.125), 1.35 * (reverse > 0 ? 0.4375 : 0.9375), 0.02);
            EXPECT_NEAR (at (0.375), 1.35 * (reverse > 0 ? 0.9375 : 0.4375), 0.02);
            EXPECT_NEAR (at (0.75), 0.0, 1.0e-6);
            EXPECT_NEAR (at (1.25), 1.35 * 0.75, 0.02);

            delay.set ({ { hold, 0.0f } });
            delay.settle();
            EXPECT_LT (peak (delay.wait (0.3).right), 1.0e-6f);
        }
}
} // namespace marvolen::test
