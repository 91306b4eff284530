#include "fx/EmptiedTwins.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marvolen::test
{
namespace
{
constexpr float rate = 16000.0f;
constexpr double toneHz = 500.0;

int samplesIn (double seconds)
{
    return static_cast<int> (seconds * rate);
}

Samples between (Samples samples, double fromSeconds, double toSeconds)
{
    return samples.subspan (samplesIn (fromSeconds), samplesIn (toSeconds - fromSeconds));
}

/** An effect whose time has finished gliding. */
EffectRig settled (FxType type, const FxControls& controls, float bpm = defaultBpm)
{
    EffectRig rig (type, controls, rate);
    rig->setBpm (bpm);
    rig.settle (type == FxType::reverseDelay || type == FxType::multiTap ? 5.0 : 1.5);
    return rig;
}

/** 20 ms of a tone, then silence. */
Audio burst (double seconds, float leftLevel = 0.05f, float rightLevel = 0.05f, double hz = toneHz)
{
    auto audio = silence (samplesIn (seconds));
    const auto tone = sine (samplesIn (0.02), hz, rate, 1.0f).left;

    for (std::size_t i = 0; i < tone.size(); ++i)
    {
        audio.left[i] = leftLevel * tone[i];
        audio.right[i] = rightLevel * tone[i];
    }

    return audio;
}

/** How loud the burst is heard at that time, against the 0.05 that went in. */
double gainAt (Samples samples, double seconds, double hz = toneHz)
{
    return amplitudeAt (between (samples, seconds + 0.004, seconds + 0.0161), hz, rate) / 0.05;
}

double firstEchoSeconds (EffectRig& rig, double longestSeconds)
{
    const auto output = rig.play (impulse (samplesIn (longestSeconds), 0.01f, 0.01f));
    return 0.01 + peakPosition (between (output.left, 0.01, longestSeconds - 0.01)) / rate;
}
} // namespace

TEST (EchoEffects, TimesFollowTheKnobOrTheTempoWithinTheirLimits)
{
    const struct
    {
        FxType type;
        FxControls controls;
        float bpm;
        double seconds;
    } cases[] = {
        { FxType::delay, { 0, 0, 0, 0.5f, 1 }, 120, 0.03 },
        { FxType::delay, { 0.5f, 0, 0, 0.5f, 1 }, 90, 0.1732 },
        { FxType::delay, { 1, 0, 0, 0.5f, 1 }, 120, 1.0 },
        { FxType::delay, { 0.7f, 0, 0, 0.5f, 1, 1 }, 90, 0.6667 },
        { FxType::delay, { 1, 0, 0, 0.5f, 1, 1 }, 40, 4.0 },
        { FxType::delay, { 0, 0, 0, 0.5f, 1, 1 }, 120, 0.03 },
        { FxType::envelopeDelay, { 0.5f, 0, 0, 0.5f, 1 }, 120, 0.1732 },
        { FxType::envelopeDelay, { 1, 0, 0, 0.5f, 1, 1 }, 120, 0.99 },
        { FxType::pingPong, { 0.7f, 0, 0, 0, 1, 1 }, 150, 0.4 },
        { FxType::multiTap, { 1, 0.3f, 0, 0, 1, 1 }, 40, 4.0 },
    };

    for (const auto& [type, controls, bpm, seconds] : cases)
    {
        auto rig = settled (type, controls, bpm);
        EXPECT_NEAR (firstEchoSeconds (rig, seconds + 0.1) / seconds, 1.0, 0.003) << int (type) << ' ' << seconds;
    }
}

TEST (EchoEffects, FullFeedbackStaysBounded)
{
    const std::pair<FxType, FxControls> cases[] = {
        { FxType::delay, { 0, 1, 0, 0.5f, 1 } },
        { FxType::envelopeDelay, { 0, 0, 1, 0.5f, 1 } },
        { FxType::pingPong, { 0, 0.5f, 1, 0, 1 } },
    };

    for (const auto& [type, controls] : cases)
    {
        auto rig = settled (type, controls);
        rig.play (noise (samplesIn (0.5), 100.0f));
        const float level = peak (rig.settle (3.0).play (silence (samplesIn (0.5))).left);
        EXPECT_GT (level, 0.01f) << int (type);
        EXPECT_LT (level, 4.0f) << int (type);
    }
}

TEST (DelayEffect, EchoesArePannedAndFadeByTheFeedback)
{
    const auto output = settled (FxType::delay, { 0.5f, 0.5f, 0, 0.25f, 0.5f }).play (burst (0.5));

    EXPECT_NEAR (gainAt (output.left, 0.0), 1.0, 0.01);
    EXPECT_NEAR (gainAt (output.left, 0.1732), 1.3 * 0.5 * 0.875, 0.01);
    EXPECT_NEAR (gainAt (output.right, 0.1732), 1.3 * 0.5 * 0.5, 0.01);
    EXPECT_NEAR (gainAt (output.left, 0.3464) / gainAt (output.left, 0.1732), 0.52, 0.02);
}

TEST (DelayEffect, DampingDarkensAllEchoesAlike)
{
    const auto output = settled (FxType::delay, { 0.5f, 0.5f, 1, 0, 1 }).play (burst (0.5));

    EXPECT_NEAR (gainAt (output.left, 0.1732), 1.3 / std::hypot (1.0, toneHz / 300.0), 0.01);
    EXPECT_NEAR (gainAt (output.left, 0.3464) / gainAt (output.left, 0.1732), 0.52, 0.02);
}

TEST (DelayEffect, TheFirstAudibleEchoGlidesFromTheGainOfANewEffect)
{
    // A new effect has a gain of 0.5, which neither a change of rate nor silent blocks move. Panned left, a level of
    // 0.5 keeps that gain and a level of 1 ramps it to 1 across the block of the first echo.
    constexpr int blockSize = 4096;
    const auto firstEcho = [] (float level)
    {
        EffectRig rig (FxType::delay, { 0.5f, 0, 0, 0, level }, rate, blockSize);
        rig.settle (1.5);
        return rig.play (burst (blockSize / rate)).left;
    };

    const auto rising = firstEcho (1.0f), steady = firstEcho (0.5f);
    const auto gains = gainRamp (0.5f, 1.0f, blockSize);
    ASSERT_GT (peak (between (steady, 0.17, 0.2)), 0.01f);

    for (int i = samplesIn (0.05); i < blockSize; ++i)
        ASSERT_EQ (rising[i], 2.0f * steady[i] * gains[i]) << i;
}

TEST (DelayEffect, EachSideOfTheDampingGlidesFromWhereItsOwnSilentBlocksTookIt)
{
    // While the damping is off, only the left side's echo is silent, so only its cutoff glides open. Turned on at
    // 300 Hz again, the left side starts down from 18 kHz, in six steps at this rate, and the right stays at 300 Hz.
    constexpr int blockSize = 4096;
    EffectRig rig (FxType::delay, { 0.5f, 0, 1, 0.5f, 1 }, rate, blockSize);
    auto rightOnly = noise (2 * blockSize, 1.0e-3f);
    std::ranges::fill (rightOnly.left, 0.0f);

    // An echo on both sides first brings both gains to the settings.
    rig.settle (1.5).play (burst (1.0));
    rig.play (rightOnly);
    rig->setParameter (FxControl::knob3, 0.0f);

    for (int i = 0; i < 4; ++i)
        rig.play (rightOnly);

    rig->setParameter (FxControl::knob3, 1.0f);
    const auto output = rig.play (burst (blockSize / rate));

    // The one-pole's response at 500 Hz, from its bilinear transfer function with the series' g.
    EXPECT_NEAR (gainAt (output.left, 0.1732), 1.3 * 0.75 * 0.99999, 0.003);
    EXPECT_NEAR (gainAt (output.right, 0.1732), 1.3 * 0.75 * 0.51372, 0.003);
}

TEST (DelayEffect, FeedbackDipsAfterATimeChange)
{
    auto rig = settled (FxType::delay, { 0, 0.5f, 0, 0, 1 });
    rig->setParameter (FxControl::knob1, 0.0f);
    const auto output = rig.play (burst (0.1));

    EXPECT_NEAR (gainAt (output.left, 0.06) / gainAt (output.left, 0.03), 0.52 * 0.55, 0.03);
}

TEST (DelayEffect, LeavesOutAFaintEchoOnItsSideAlone)
{
    const auto input = burst (0.1, 1.0e-6f, 0.05f);
    const auto output = settled (FxType::delay, { 0, 0, 0, 0.5f, 1 }).play (input);

    EXPECT_EQ (output.left, input.left);
    EXPECT_NEAR (gainAt (output.right, 0.03), 1.3 * 0.75, 0.01);
}

TEST (EnvelopeDelay, TheLouderSideBendsTheTimeEitherWay)
{
    for (const auto& [polarity, seconds] : { std::pair { 0.0f, 0.2732 }, std::pair { 1.0f, 0.0732 } })
    {
        auto rig = settled (FxType::envelopeDelay, { 0.5f, 1, 0, 0.5f, 1, 0, polarity });
        auto input = impulse (samplesIn (2.0), 0.01f, 0.0f, samplesIn (1.5));
        std::ranges::fill (input.right, 0.1f);

        EXPECT_NEAR (0.01 + peakPosition (between (rig.play (input).left, 1.51, 1.99)) / rate, seconds, 0.001);
    }
}

TEST (PingPongEffect, AnEchoBouncesBetweenTheSidesAtTheirOwnTimes)
{
    const auto output = settled (FxType::pingPong, { 0.5f, 1, 0.5f, 0, 1 }).play (burst (0.8, 0.05f, 0.0f));
    constexpr double left = 0.1732, right = 1.99 * left;

    EXPECT_NEAR (gainAt (output.left, left), 1.2, 0.01);
    EXPECT_NEAR (gainAt (output.right, left + right), 1.2 * 0.5 * 1.5, 0.03);
    EXPECT_NEAR (gainAt (output.left, 2 * left + right), 1.2 * 0.25 * 1.5, 0.02);
    EXPECT_LT (peak (between (output.right, 0.0, 0.5)), 1.0e-9f);
    EXPECT_LT (peak (between (output.left, 0.25, 0.65)), 1.0e-6f);
}

TEST (PingPongEffect, TheBandPassPeaksAtItsCentreOnBothSides)
{
    for (const auto& [hz, gain] : { std::pair { 1224.7, 1.44 / 0.28488 }, std::pair { 250.0, 0.3 } })
    {
        const auto output =
            settled (FxType::pingPong, { 0.5f, 0.9f / 1.89f, 0, 0.5f, 1, 0, 1 }).play (burst (0.3, 0.05f, 0.05f, hz));

        EXPECT_NEAR (gainAt (output.left, 0.1732, hz) / gain, 1.0, 0.03);
        EXPECT_NEAR (gainAt (output.right, 0.1732, hz) / gain, 1.0, 0.03);
    }
}

TEST (PingPongEffect, TheBandPassGlidesOnThroughAChangeOfRate)
{
    // From 2000 Hz down to 300 Hz in 17 steps of 100 Hz, two a block, of which a change of rate cuts none short: the
    // fifth block sets the left filter to 1100 Hz and the right one to 1000 Hz. Their band-pass gains at 1 kHz are
    // worked out from the filter's bilinear transfer function.
    constexpr int blockSize = 4096;
    constexpr double hz = 1000.0;
    EffectRig rig (FxType::pingPong, { 0.5f, 0.9f / 1.89f, 0, 0, 1, 0, 1 }, rate, blockSize);
    const auto output = rig.settle (1.0).play (burst (blockSize / rate, 0.05f, 0.05f, hz));

    EXPECT_NEAR (gainAt (output.left, 0.1732, hz), 1.44 * 2.8898, 0.01);
    EXPECT_NEAR (gainAt (output.right, 0.1732, hz), 1.44 * 3.5102, 0.01);
}

TEST (ReverseDelay, ANewEffectIsSettledAsIfItsRateHadJustBeenSet)
{
    const auto play = [] (std::initializer_list<float> rates)
    {
        auto effect = createEffect (FxType::reverseDelay);

        for (const float sampleRate : rates)
            effect->prepareToPlay (sampleRate, 64);

        return render (noise (samplesIn (1.0)), 64, [&] (StereoBlock block) { effect->processFx (block); });
    };

    const auto output = play ({ 44100.0f });
    EXPECT_GT (peak (between (output.left, 0.5, 1.0)), 0.01f);
    EXPECT_EQ (output, play ({ 48000.0f, 44100.0f }));
}

TEST (ReverseDelay, PlaysASegmentBackwardsFromWhereSoundFollowsAPause)
{
    // Of a segment of length T, the sample at p comes out at T - p, and then passes a line of T.
    auto input = impulse (samplesIn (2.3), 1.0e-4f, 1.0e-4f);
    input.left[samplesIn (0.25)] = input.right[samplesIn (0.25)] = 0.5f;
    input.left[samplesIn (0.4)] = 0.5f;

    const auto output = settled (FxType::reverseDelay, { 1, 0, 0, 0, 1 }).play (input);
    const auto early = between (output.left, 1.0, 1.7), late = between (output.left, 1.7, 2.2);

    EXPECT_NEAR (1.0 + peakPosition (early) / rate, 1.6, 0.005);
    EXPECT_NEAR (1.7 + peakPosition (late) / rate, 1.75, 0.005);
    EXPECT_NEAR (rms (late) * std::sqrt (late.size()), 0.5 * 1.3 * 0.707, 0.02);

    const auto stretched = settled (FxType::reverseDelay, { 0.5f, 0, 0, 1, 1 }).play (burst (0.6));
    EXPECT_NEAR (0.1 + peakPosition (between (stretched.left, 0.1, 0.59)) / rate, 2 * 0.2236 - 0.0195, 0.003);
    EXPECT_NEAR (0.1 + peakPosition (between (stretched.right, 0.1, 0.59)) / rate, 2.2 * 0.2236 - 0.0195, 0.003);
}

TEST (MultiTapEffect, PatternsSetTheLevelsOrPansOfFourTaps)
{
    const struct
    {
        float pattern, panned;
        std::array<double, 4> left, right;
    } cases[] = {
        { 0.0f, 0, { 1, 0, 0, 0 }, { 1, 0, 0, 0 } },
        { 0.7f, 0, { 0, 1, 0, 1 }, { 0, 1, 0, 1 } },
        { 0.0f, 1, { 0.707, 1, 1, 1 }, { 0.707, 0, 0, 0 } },
        { 1.0f, 1, { 0.894, 0.775, 0.632, 0.447 }, { 0.447, 0.632, 0.775, 0.894 } },
    };

    for (const auto& [pattern, panned, left, right] : cases)
    {
        const auto output = settled (FxType::multiTap, { 0.5f, pattern, 0, 0, 1, 0, panned }).play (burst (0.25));

        for (int tap = 0; tap < 4; ++tap)
        {
            EXPECT_NEAR (gainAt (output.left, 0.0433 * (tap + 1)), 1.2 * left[tap], 0.02) << pattern << ' ' << tap;
            EXPECT_NEAR (gainAt (output.right, 0.0433 * (tap + 1)), 1.2 * right[tap], 0.02) << pattern << ' ' << tap;
        }
    }
}

TEST (MultiTapEffect, TheLastTapFeedsBackAndCrossesOverWithPanPatterns)
{
    const auto input = burst (0.25, 0.05f, 0.0f);
    const auto straight = settled (FxType::multiTap, { 0.5f, 0, 1, 0, 1 }).play (input);
    const auto crossed = settled (FxType::multiTap, { 0.5f, 0, 1, 0, 1, 0, 1 }).play (input);

    EXPECT_NEAR (gainAt (straight.left, 0.2165), 1.2 * 0.91, 0.02);
    EXPECT_NEAR (gainAt (straight.right, 0.2165), 0.0, 0.001);
    EXPECT_NEAR (gainAt (crossed.left, 0.2165), 0.0, 0.001);
    EXPECT_NEAR (gainAt (crossed.right, 0.2165), 1.2 * 0.91 * 0.707, 0.02);
}

TEST (MultiTapEffect, SilenceComesOutOfTheDryLowPassAsZerosFromTheNextBlockOn)
{
    // At a quarter of the rate the filter's poles lie 0.414 from the centre, so its states fall below 1e-8 within
    // a block, and are then set to 0.
    auto input = noise (4800);
    input.left.resize (4800 + 640);
    input.right.resize (4800 + 640);

    const auto output = EffectRig (FxType::multiTap, {}, 48000.0f).play (input);
    EXPECT_NE (output.left[4800], 0.0f);
    EXPECT_TRUE (
        std::ranges::all_of (Samples (output.left).subspan (4864), [] (float sample) { return sample == 0.0f; }));
    EXPECT_TRUE (
        std::ranges::all_of (Samples (output.right).subspan (4864), [] (float sample) { return sample == 0.0f; }));
}

TEST (MultiTapEffect, PlaysNothingOfTheOldSignalOnceSwitchedOffAndOn)
{
    for (const float panned : { 0.0f, 1.0f })
    {
        // The twin hears silence where the other hears noise; nothing else that they hold depends on the signal.
        EffectRig heard (FxType::multiTap, { 0, 1, 1, 1, 1, 0, panned }, 48000.0f);
        EffectRig twin (FxType::multiTap, { 0, 1, 1, 1, 1, 0, panned }, 48000.0f);
        heard.play (noise (48000, 0.5f));
        twin.settle (1.0);

        // What a slot does when it is switched off: it empties the effect once, and plays it no more until it is on.
        heard->clearNow();
        twin->clearNow();
        const auto output = heard.play (silence (5 * 48000));
        EXPECT_EQ (maxDifference (output, twin.play (silence (5 * 48000))), 0.0f) << panned;

        // All that silence brings out is the offset that keeps the damping clear of denormals.
        EXPECT_LT (std::max (peak (output.left), peak (output.right)), 1e-20f) << panned;
    }
}

TEST (EchoEffects, KeepTheirTimesLevelsAndBandPassThroughAClear)
{
    struct Echo
    {
        double seconds;
        int side;
        double gain;
    };

    // Times from the knob's curve (0.1732 s at 0.5; the ping-pong's right line 1.99 times as long), levels from the
    // make-up gain and the pan, each repeat down by the feedback. The ping-pong's crossing to the right passes its soft
    // clip, whose slope at 0 is 1.5, and its band-pass has the gain of its transfer function at the centre.
    const struct
    {
        FxType type;
        FxControls controls;
        std::vector<Echo> echoes;
        float rightLevel = 0.0f;
        double hz = toneHz;
    } cases[] = {
        { FxType::delay, { 0.5f, 0.5f, 0, 0, 1 }, { { 0.1732, 0, 1.3 }, { 0.3464, 0, 1.3 * 0.52 } } },
        { FxType::envelopeDelay, { 0.5f, 0, 0.5f, 0, 1 }, { { 0.1732, 0, 1.2 }, { 0.3464, 0, 1.2 * 0.7071 } } },
        { FxType::pingPong, { 0.5f, 1, 0.5f, 0, 1 }, { { 0.1732, 0, 1.2 }, { 0.1732 * 2.99, 1, 1.2 * 0.5 * 1.5 } } },
        { FxType::pingPong,
          { 0.5f, 0.9f / 1.89f, 0, 0.5f, 1, 0, 1 },
          { { 0.1732, 0, 1.44 / 0.28488 }, { 0.1732, 1, 1.44 / 0.28488 } },
          0.05f,
          1224.7 },
        { FxType::multiTap, { 0.5f, 0, 1, 0, 1 }, { { 0.0433, 0, 1.2 }, { 0.2165, 0, 1.2 * 0.91 } } },
    };

    for (const auto& [type, controls, echoes, rightLevel, hz] : cases)
    {
        auto rig = settled (type, controls);
        rig.play (noise (samplesIn (1.5), 1.0f));
        rig->clearNow();
        const auto output = rig.settle (0.5).play (burst (0.6, 0.05f, rightLevel, hz));

        for (const auto& [seconds, side, gain] : echoes)
            EXPECT_NEAR (gainAt (side == 0 ? output.left : output.right, seconds, hz) / gain, 1.0, 0.01)
                << int (type) << ' ' << seconds;
    }
}

TEST (EchoAndReverb, PlayNothingOfTheOldSignalHoweverTheSlotEmptiesThem)
{
    // Feedback high, times long, the dampings and the band-pass on and off: every line and filter holds some of the
    // noise when the clear comes. Their gains move only while an echo is heard.
    constexpr double longest = 6.0;
    constexpr bool random = false, asANewOne = false;
    const MemoryCase cases[] = {
        { FxType::delay, { 1, 0.95f, 0, 0.5f, 1 }, longest, random, asANewOne },
        { FxType::delay, { 1, 0.95f, 0.5f, 0.5f, 1 }, longest, random, asANewOne },
        { FxType::envelopeDelay, { 1, 0.5f, 0.9f, 0.5f, 1 }, longest, random, asANewOne },
        { FxType::pingPong, { 1, 0.5f, 0.95f, 0.5f, 1 }, longest, random, asANewOne },
        { FxType::pingPong, { 1, 0.5f, 0.95f, 0.5f, 1, 0, 1 }, longest, random, asANewOne },
        { FxType::reverseDelay, { 1, 0.95f, 0, 1, 1 }, longest, random, asANewOne },
        { FxType::reverseDelay, { 1, 0.95f, 0.5f, 1, 1 }, longest, random, asANewOne },
        { FxType::reverb, { 1, 1, 0.5f, 1 }, longest },
        { FxType::reverb, { 0.3f, 1, 0, 1 }, longest },
        { FxType::multiTap, { 1, 1, 1, 1, 1 }, longest, random, asANewOne },
        { FxType::multiTap, { 1, 1, 1, 1, 1, 0, 1 }, longest, random, asANewOne },
    };

    for (const auto& memory : cases)
        expectToKeepSettingsNotSound (memory);

    // Only the delay effect hears a clear before a preset load itself.
    expectToKeepSettingsNotSound (cases[1], { Emptying::requestedBeforeAPreset });
}

TEST (EnvelopeDelay, ForgetsTheLoudnessThatBentItsTimeAndKeepsAGlideThatItsKnobStarted)
{
    constexpr float sampleRate = 48000.0f;
    constexpr FxControls bending { 0.5f, 1, 0, 0.5f, 1 };
    const auto probe = toneThenSilence (sampleRate, 1.0);

    // Loudness shortens the time; once emptied, the echo comes where one that heard silence has it, once the time
    // that both glided in with at the start has arrived.
    EffectRig loud (FxType::envelopeDelay, bending, sampleRate), quiet (FxType::envelopeDelay, bending, sampleRate);
    loud.settle (3.0).play (noise (48000, 1.0f));
    quiet.settle (4.0);
    loud->clearNow();
    quiet->clearNow();
    EXPECT_LE (maxDifference (loud.play (probe), quiet.play (probe)), 1.0e-6f);

    // A new time glides in like tape, and a clear halfway leaves the glide as it was.
    EffectRig cleared (FxType::envelopeDelay, bending, sampleRate),
        untouched (FxType::envelopeDelay, bending, sampleRate);

    for (auto* rig : { &cleared, &untouched })
    {
        rig->settle (1.0);
        (*rig)->setParameter (FxControl::knob1, 0.9f);
        rig->play (silence (3 * 64));
    }

    cleared->clearNow();
    EXPECT_LE (maxDifference (cleared.play (probe), untouched.play (probe)), 1.0e-6f);
}

TEST (EchoEffects, ASoundAfterAClearMeetsNothingOfTheOldOne)
{
    // A silent block empties the damping by itself, so what it held shows only where the echo of a new sound is heard
    // in the first block after the clear: in long blocks. The reverse delay's watch for a pause shows in a sound that
    // comes less than half a second after the clear, which the twin would take for one after a long pause.
    constexpr float sampleRate = 44100.0f;
    constexpr int blockSize = 8192;
    const struct
    {
        FxType type;
        FxControls controls;
        double quietSeconds;
    } cases[] = {
        { FxType::delay, { 0, 0.95f, 0.5f, 0.5f, 1 }, 0.0 },
        { FxType::reverseDelay, { 0, 0.95f, 0.5f, 0, 1 }, 0.0 },
        { FxType::reverseDelay, { 0, 0.95f, 0, 0, 1 }, 0.25 },
    };

    for (const auto& [type, controls, quietSeconds] : cases)
    {
        EffectRig heard (type, controls, sampleRate, blockSize), twin (type, controls, sampleRate, blockSize);
        heard.play (noise (int (1.5f * sampleRate), 1.0f));
        twin.settle (1.5);
        heard->clearNow();
        twin->clearNow();

        auto probe = silence (int (2.0f * sampleRate));
        const auto sound = noise (int (0.2f * sampleRate), 0.5f, 2);
        const int onset = int (quietSeconds * sampleRate);
        std::ranges::copy (sound.left, probe.left.begin() + onset);
        std::ranges::copy (sound.right, probe.right.begin() + onset);

        EXPECT_LE (maxDifference (heard.play (probe), twin.play (probe)), 1.0e-6f) << int (type) << ' ' << quietSeconds;
    }
}

TEST (ReverseDelay, StartsANewSegmentWhereItWasCleared)
{
    // The noise starts a segment, and 1.3 s of it leave the next one 0.3 s along. After the clear a sound 0.25 s on
    // lies 0.25 s into a new segment of 1 s: it comes out reversed at 0.75 s, and then passes a line of 1 s.
    auto rig = settled (FxType::reverseDelay, { 1, 0, 0, 0, 1 });
    rig.play (noise (samplesIn (1.3), 1.0f));
    rig->clearNow();

    auto input = silence (samplesIn (2.3));
    input.left[samplesIn (0.25)] = 0.5f;
    const auto output = rig.play (input);

    EXPECT_NEAR (0.3 + peakPosition (between (output.left, 0.3, 2.3)) / rate, 1.75, 0.005);
}

TEST (MultiTapEffect, LowPassesTheDrySignalEvenAtLevelZero)
{
    const auto output = EffectRig (FxType::multiTap, {}, 48000.0f).play (sine (4800, 12000.0, 48000.0, 1.0f));
    EXPECT_NEAR (amplitudeAt (output.left, 12000.0, 48000.0), 0.707, 0.005);
}
} // namespace marvolen::test
