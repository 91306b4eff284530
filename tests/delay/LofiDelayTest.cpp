#include "DelayRig.h"
#include "delay/LofiDelayUnit.h"

#include <cmath>
#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
using enum ZuLofiDelayUnit::OwnParameter;

/** The stage after the lines, so that its steps reach the output untouched. */
DelayRig lofi (Settings settings, DelayRig::Setup setup = {})
{
    settings.insert (settings.begin(), { { delayTime, 0.0f }, { feedback, 0.0f }, { lofiPost, 1.0f } });
    return rig<ZuLofiDelayUnit> (settings, std::move (setup));
}

/** A square wave's steady magnitude gives a steady envelope: the square root of its level. */
Audio square (int numSamples, float level)
{
    auto audio = constant (numSamples, level);

    for (int i = 0; i < numSamples; ++i)
        if (i % 480 >= 240)
            audio.left[i] = audio.right[i] = -level;

    return audio;
}

double jumpsPerSample (Samples samples)
{
    int jumps = 0;

    for (std::size_t i = 1; i < samples.size(); ++i)
        jumps += std::abs (samples[i] - samples[i - 1]) > 0.004f;

    return jumps / static_cast<double> (samples.size());
}
} // namespace

TEST (LofiDelay, IsACleanEchoAtRestWithBothSidesAtOneTime)
{
    for (const float rate : { 44100.0f, 48000.0f, 96000.0f })
    {
        auto delay = lofi ({ { timeOffset, 1.0f } }, { rate });
        const auto output = delay.play (sine (delay.samples (0.6), 500.0, rate, 0.25f));

        EXPECT_EQ (output.left, output.right);
        EXPECT_LT (peak (Samples (output.left).first (delay.samples (0.099))), 1.0e-6f);
        EXPECT_GT (peak (Samples (output.left).first (delay.samples (0.101))), 0.1f);
        EXPECT_NEAR (amplitudeAt (secondHalf (output.left), 500.0, rate), 0.25, 0.003);
    }
}

TEST (LofiDelay, QuantisesTheSignalOverItsEnvelope)
{
    const auto full = SteadyModulation().set (0, 1.0f);

    const struct
    {
        float knob, modKnob;
        double levels;
    } cases[] = { { 1.0f, 0.5f, 4.0 },
                  { 0.81f, 0.5f, 10.5561 },
                  { 0.5f, 0.5f, 68.6159 },
                  { 0.0f, 1.0f, 4.0 },
                  { 1.0f, 0.45f, 27.7292 } };

    for (const auto& [knob, modKnob, levels] : cases)
        for (const double level : { 0.16, 0.7 })
        {
            LofiProcessor stage;
            stage.setBitDepth (knob);
            stage.setBitModDepth (bipolarPowerCurve (1.0f - modKnob, 0.7f), 0);

            const auto output = render (square (24000, static_cast<float> (level)), 64,
                                        [&] (StereoBlock block) { stage.process (block, full); });

            const double envelope = std::sqrt (level);
            const auto onGrid = [&] (double x) { return (std::round ((x + 1.0) * levels) / levels - 1.0) * envelope; };
            EXPECT_NEAR (output.left[23600], onGrid (envelope), 1.0e-4) << levels;
            EXPECT_NEAR (output.right[23900], onGrid (-envelope), 1.0e-4) << levels;
        }
}

TEST (LofiDelay, RaisingTheBitModulationCoarsensLikeRaisingTheKnob)
{
    const auto input = noise (12000);
    const auto full = SteadyModulation().set (1, 1.0f);

    EXPECT_LT (maxDifference (lofi ({ { bitMod2, 1.0f } }, { .modulation = full }).play (input),
                              lofi ({ { bitReduction, 1.0f } }, { .modulation = full }).play (input)),
               1.0e-6f);
}

TEST (LofiDelay, HoldsSamplesForAsLongAsKnobAndModulationSay)
{
    const std::pair<Settings, double> cases[] = {
        { { { downSample, 1.0f } }, 0.01 },
        { { { downSample, 0.5f } }, 0.2497 },
        { { { downSampleMod1, 1.0f } }, 0.505 },
    };

    for (const auto& [settings, share] : cases)
    {
        const auto output =
            lofi (settings, { .modulation = SteadyModulation().set (0, 0.5f) }).play (noise (48000, 0.5f));
        EXPECT_NEAR (jumpsPerSample (secondHalf (output.left)) / share, 1.0, 0.04) << share;
    }
}

TEST (LofiDelay, AChangeReachesEchoesOnTheirWayOnlyAfterTheLines)
{
    for (const float post : { 0.0f, 1.0f })
    {
        auto delay = lofi ({ { lofiPost, post } });
        delay.play (noise (24000, 0.5f));
        delay.set ({ { downSample, 1.0f } });
        EXPECT_NEAR (jumpsPerSample (delay.wait (0.09).right), post > 0.0f ? 0.01 : 1.0, 0.03);
    }
}
} // namespace marvolen::test
