#include "DelayRig.h"
#include "delay/LofiDelayUnit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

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

/** A full-scale click, a burst of noise, and two drum-like hits: a falling tone and a rattle over a tone. */
struct Hit
{
    const char* name;
    Audio (*make) (float rate);
};

constexpr double hitPlaySeconds = 0.3;

Audio hitOf (float rate, auto&& sample)
{
    auto audio = silence (static_cast<int> (hitPlaySeconds * rate));

    for (int i = 0; i < static_cast<int> (0.08 * rate); ++i)
    {
        const double t = i / static_cast<double> (rate);
        audio.left[i] = static_cast<float> (sample (t, 0));
        audio.right[i] = static_cast<float> (sample (t, 1));
    }

    return audio;
}

/** One side's sample at a time, and silence after its end. */
float sideAt (const Audio& audio, int side, double seconds, float rate)
{
    const auto& samples = side == 0 ? audio.left : audio.right;
    const auto i = static_cast<std::size_t> (seconds * rate);
    return i < samples.size() ? samples[i] : 0.0f;
}

const Hit hits[] = {
    { "impulse", [] (float rate) { return impulse (static_cast<int> (hitPlaySeconds * rate)); } },
    { "noise burst",
      [] (float rate)
      {
          const auto burst = noise (static_cast<int> (0.02 * rate), 1.0f, 7);
          return hitOf (rate, [&] (double t, int side) { return sideAt (burst, side, t, rate); });
      } },
    { "kick",
      [] (float rate)
      {
          return hitOf (rate,
                        [] (double t, int)
                        {
                            const double sweep = 50.0 * t + 100.0 * 0.015 * (1.0 - std::exp (-t / 0.015));
                            return 0.95 * std::sin (2.0 * std::numbers::pi * sweep) * std::exp (-t / 0.03);
                        });
      } },
    { "snare",
      [] (float rate)
      {
          const auto rattle = noise (static_cast<int> (0.08 * rate), 0.6f, 3);
          return hitOf (rate,
                        [&] (double t, int side)
                        {
                            return sideAt (rattle, side, t, rate) * std::exp (-t / 0.02)
                                   + 0.4 * std::sin (2.0 * std::numbers::pi * 190.0 * t) * std::exp (-t / 0.04);
                        });
      } },
};

/** A lo-fi echo and the simple mode's echo of the same input at the same time, each after a rest in silence. */
std::pair<Audio, Audio> besideTheSimpleEcho (Settings settings, float rate, const Audio& input)
{
    auto simple = rig<ZuSimpleDelayUnit> ({ { delayTime, 0.0f }, { feedback, 0.0f } }, { rate });
    return { lofi (std::move (settings), { rate }).play (input), simple.play (input) };
}

/** The number of steps that a bit knob leaves the quantiser, from -1 to 1 in half of them. */
double gridLevels (float bitKnob)
{
    return std::exp2 (14.0 * (1.0 - std::sqrt (bitKnob)) + 2.0);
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

TEST (LofiDelay, AHitAfterSilenceEchoesAsLoudAsInTheSimpleMode)
{
    for (const float rate : { 44100.0f, 48000.0f, 96000.0f })
        for (const auto& [name, make] : hits)
            for (const float post : { 0.0f, 1.0f })
            {
                const auto [lofiEcho, simpleEcho] = besideTheSimpleEcho ({ { lofiPost, post } }, rate, make (rate));

                for (const auto side : { &Audio::left, &Audio::right })
                {
                    EXPECT_NEAR (decibels (peak (lofiEcho.*side) / peak (simpleEcho.*side)), 0.0, 0.1)
                        << name << " at " << rate << (post > 0.0f ? " after" : " before");
                    EXPECT_NEAR (decibels (rms (lofiEcho.*side) / rms (simpleEcho.*side)), 0.0, 0.1)
                        << name << " at " << rate << (post > 0.0f ? " after" : " before");
                }
            }
}

TEST (LofiDelay, CoarseSettingsMakeAHitNoLouderThanOneStepOfTheirGrid)
{
    const struct
    {
        float bitKnob, holdKnob;
    } cases[] = { { 1.0f, 0.0f }, { 0.5f, 0.0f }, { 0.0f, 1.0f }, { 0.25f, 0.5f } };

    for (const float rate : { 44100.0f, 48000.0f, 96000.0f })
        for (const auto& [name, make] : hits)
            for (const auto& [bitKnob, holdKnob] : cases)
            {
                // After the lines the stage takes in the simple mode's echo. Before them, a held step would meet the
                // fractional read, whose own overshoot is no part of the stage.
                const auto [lofiEcho, simpleEcho] =
                    besideTheSimpleEcho ({ { bitReduction, bitKnob }, { downSample, holdKnob } }, rate, make (rate));

                // The envelope that scales the grid back stays below full scale for a hit within it.
                const double step = 1.0 / gridLevels (bitKnob);

                for (const auto side : { &Audio::left, &Audio::right })
                    EXPECT_LE (peak (lofiEcho.*side), peak (simpleEcho.*side) + step)
                        << name << " at " << rate << ", bits " << bitKnob << ", hold " << holdKnob;
            }
}

TEST (LofiDelay, AtRestItNullsAgainstTheSimpleModeDownToItsGrid)
{
    for (const float rate : { 44100.0f, 48000.0f, 96000.0f })
        for (const float post : { 0.0f, 1.0f })
        {
            const auto input = noise (static_cast<int> (2.0f * rate));
            const auto [lofiEcho, simpleEcho] = besideTheSimpleEcho ({ { lofiPost, post } }, rate, input);
            const auto steadyLofi = secondHalf (lofiEcho.left);
            const auto steadySimple = secondHalf (simpleEcho.left);

            std::vector<float> difference (steadyLofi.size());
            std::ranges::transform (steadyLofi, steadySimple, difference.begin(), std::minus {});

            // Half a step in 65536 on noise that the envelope brings to about 0.4 rms: some -99 dB.
            EXPECT_LT (decibels (rms (difference) / rms (steadySimple)), -90.0)
                << rate << (post > 0.0f ? " after" : " before");
        }
}
} // namespace marvolen::test
