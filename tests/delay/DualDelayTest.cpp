/*
 * Checks how the two lines of the dual delay feed each other, by the times and gains of their
 * echoes. With the lines at 30 and 100 ms, the time of an echo tells which lines it went through.
 */
#include "DelayRig.h"
#include "delay/DualDelayUnit.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
/** Line A at 30 ms and line B at 100 ms. */
DelayRig dual (Settings settings, DelayRig::Setup setup = {})
{
    // Put in front, so that a test's own settings come later and win.
    settings.insert (settings.begin(), { { timeRange, 0.0f }, { delayTime, 0.0f }, { lineB + delayTime, 0.0f } });
    return rig<ZuDualDelayUnit> (settings, std::move (setup));
}
} // namespace

TEST (DualDelay, LineBRepeatsTheEchoesOfBothLines)
{
    // The echoes at 0.03 and 0.1 both go round line B and return 100 ms later at half the gain, at
    // 0.13 and 0.2. Line A does not repeat, so nothing comes at 0.06.
    for (const float rate : { 44100.0f, 48000.0f, 96000.0f })
        dual ({ { feedback, feedbackKnob (0.5) } }, { rate })
            .expectEchoes (0.25, { { 0.03, 1.0 }, { 0.1, 1.0 }, { 0.13, 0.5 }, { 0.2, 0.5 }, { 0.23, 0.25 } }, {}, 1.0f,
                           0.0f);
}

TEST (DualDelay, PingPongOnLineASumsOnlyItsOwnInput)
{
    dual ({ { feedback, 0.0f }, { pingPong, 1.0f } })
        .expectEchoes (0.25, { { 0.03, 0.707 }, { 0.1, 1.0 } }, { { 0.06, 0.707 } }, 1.0f, 0.0f);
}

TEST (DualDelay, PingPongOnLineBFeedsBothSidesFromTheRight)
{
    // Line A's echo at 0.03 returns on the left at 0.13, halved, and crosses to the right at 0.23
    // with no further loss.
    dual ({ { feedback, feedbackKnob (0.5) }, { lineB + pingPong, 1.0f } })
        .expectEchoes (0.25, { { 0.13, 0.5 } }, { { 0.03, 1.0 }, { 0.2, 1.0 }, { 0.23, 0.5 } }, 0.0f, 1.0f);
}

TEST (DualDelay, EachLineHasItsOwnSyncAndModulation)
{
    auto delay =
        dual ({ { feedback, 0.0f }, { timeMod2, 0.75f }, { lineB + timeSync, 1.0f }, { lineB + delayTime, 0.5f } },
              { .modulation = SteadyModulation().set (1, 1.0f) });
    delay.unit->setBpm (90.0f);
    // The rig settled at the old tempo, so line B has to glide again before the echoes are
    // measured.
    delay.settle();

    const Echoes echoes { { 0.105, 1.0 }, { 0.25, 1.0 } };
    delay.expectEchoes (0.3, echoes, echoes);
}
} // namespace marvolen::test
