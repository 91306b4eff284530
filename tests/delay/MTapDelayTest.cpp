#include "DelayRig.h"
#include "delay/MTapDelayUnit.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
using enum ZuMTapDelayUnit::OwnParameter;

/** 800 ms, so that the taps are 100 ms apart; an x in the pattern is a tap that is on. */
DelayRig multiTap (std::string_view pattern, Settings settings, DelayRig::Setup setup = {})
{
    settings.insert (settings.begin(), { { timeRange, 2.0f }, { delayTime, 0.0f }, { feedback, 0.0f } });

    for (int number = firstTap; const char mark : pattern)
        settings.emplace_back (number++, mark == 'x' ? 1.0f : 0.0f);

    return rig<ZuMTapDelayUnit> (settings, std::move (setup));
}
} // namespace

TEST (MultiTapDelay, EightTapsDivideTheTimeAndFeedBackATenthLess)
{
    for (const float rate : { 44100.0f, 48000.0f, 96000.0f })
    {
        Echoes left, right;

        for (int tap = 1; tap <= 10; ++tap)
        {
            left.push_back ({ 0.1 * tap, 0.99 * (tap <= 8 ? 1.0 : 0.9 * 0.97) });
            right.push_back ({ 0.1 * tap, -0.5 * left.back().gain });
        }

        multiTap ("xxxxxxxx", { { tapSpread, 0.0f }, { feedback, 1.0f } }, { rate })
            .expectEchoes (1.05, left, right, 1.0f, -0.5f);
    }
}

TEST (MultiTapDelay, SpreadPansTheTapsThatAreOnFromLeftToRight)
{
    multiTap (".x..x.x.", { { tapSpread, 1.0f } })
        .expectEchoes (0.9, { { 0.2, 1.4 }, { 0.5, 0.99 } }, { { 0.5, 0.99 }, { 0.7, 1.4 } });

    multiTap ("..x....x", { { tapSpread, 0.5f } })
        .expectEchoes (0.9, { { 0.3, 1.212 }, { 0.8, 0.7 } }, { { 0.3, 0.7 }, { 0.8, 1.212 } });

    multiTap ("........", {}).expectEchoes (0.9, {}, {});
}

TEST (MultiTapDelay, TheModulatedLastTapFeedsBackEvenWhileItIsOff)
{
    const Echoes echoes { { 0.175, 0.99 }, { 1.575, 0.495 } };

    multiTap ("x.......", { { feedback, feedbackKnob (0.5, 0.97) }, { timeMod1, 1.0f } },
              { .modulation = SteadyModulation().set (0, 1.0f) })
        .expectEchoes (1.7, echoes, echoes);
}
} // namespace marvolen::test
