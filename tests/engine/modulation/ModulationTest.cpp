/*
 * Plays sound through a modulation stage with two slots and compares the control signals that come
 * out with expected values. The rig sends its settings before the sample rate, so whatever depends
 * on the rate has to come out right in that order. For each block the stage first reads the audio,
 * then the slots' signals overwrite it, and the song position moves on while the transport plays.
 * Stage and transport live on between calls, so successive calls continue one performance, and
 * tests change parameters or jump in the song in between.
 */
#include "engine/modulation/ModSigGenProc.h"
#include "support/Settings.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

#include <set>

namespace marvolen::test
{
namespace
{
constexpr int rate = 48000;
constexpr float stepSequencer = 2.0f, gridSequencer = 3.0f;

/** Both slots under a host that plays at 120 bpm. Slot 1 comes out on the left and slot 2 on the right. */
struct Modulators
{
    explicit Modulators (const Settings& settings)
    {
        send (defaultSettings() + settings, stage);
        stage.prepareToPlay (rate, 100);
    }

    Audio play (double seconds) { return play (silence (static_cast<int> (std::lround (seconds * rate)))); }

    Audio play (Audio input)
    {
        return render (std::move (input), 100,
                       [this] (StereoBlock block)
                       {
                           const auto modulation = stage.processModSignals (block, transport);
                           std::copy_n (modulation.signal[0], block.numSamples, block.left);
                           std::copy_n (modulation.signal[1], block.numSamples, block.right);

                           // 100 samples at 120 bpm move the position by 100 * 120 / 60 / 48000 =
                           // 0.00417 quarter notes. A missing tempo counts as 0, and a position of
                           // NAN stays NAN.
                           if (transport.isPlaying && transport.ppqPosition)
                               *transport.ppqPosition += block.numSamples * transport.bpm.value_or (0.0) / 60.0 / rate;
                       });
    }

    /** The steps that slot 1's step sequencer shows in the middle of each of the next sixteenths. */
    std::vector<int> playSteps (int count)
    {
        std::vector<int> steps;

        for (int i = 0; i < count; ++i)
        {
            // At 120 bpm 0.0625 s is an eighth of a quarter note, so the readout is taken halfway
            // through a sixteenth and the second call plays to its end.
            play (0.0625);
            steps.push_back (stage.getReadout (0).stepSeqStep);
            play (0.0625);
        }

        return steps;
    }

    Marvolen_ModSigGenProc stage;
    Transport transport { 120.0, 0.0, true };
};

/** From the first and the last upward crossing of the middle, leaving out the start. */
double measuredHz (Samples signal)
{
    std::vector<double> crossings;

    for (std::size_t i = rate / 10; i < signal.size(); ++i)
        if (signal[i - 1] < 0.5f && signal[i] >= 0.5f)
            crossings.push_back (static_cast<double> (i) / rate);

    // There is one period fewer than there are crossings, and with fewer than two there is none to
    // measure.
    return crossings.size() < 2 ? 0.0
                                : static_cast<double> (crossings.size() - 1) / (crossings.back() - crossings.front());
}

Settings sequence (float direction, float numSteps)
{
    // The size parameter counts from two steps, so 16 steps are sent as 14.
    return { { "mod_typemenu1"_id, stepSequencer },
             { "mod_stepseq1_dir"_id, direction },
             { "mod_stepseq1_size"_id, numSteps - 2 } };
}

/** A rising ramp, one bar long. */
const Settings barRamp { { "mod_lfo2_wave"_id, 2.0f },
                         { "mod_lfo2_ratesync"_id, 1.0f },
                         { "mod_lfo2_rate"_id, 6.5f / 21 } };
} // namespace

TEST (Lfo, EachSlotPlaysItsOwnShape)
{
    // At 0.1 Hz, after an eighth and after five eighths of the cycle.
    const std::array<double, 2> shapes[] = {
        { 0.1064, 0.8136 }, { 0.25, 0.75 }, { 0.125, 0.625 }, { 0.875, 0.375 }, { 1.0, 0.0 }
    };

    for (int wave = 0; wave < 5; ++wave)
    {
        // 1.26 s at 0.1 Hz is 0.126 of a cycle, and the phase knob puts slot 2 half a cycle ahead,
        // at 0.626. The triangle in the second row then reads 0.252 and 0.748, still within the
        // tolerance.
        const auto output = Modulators ({ { "mod_lfo1_rate"_id, 0.0f },
                                          { "mod_lfo1_wave"_id, wave },
                                          { "mod_lfo2_rate"_id, 0.0f },
                                          { "mod_lfo2_wave"_id, wave },
                                          { "mod_lfo2_phase"_id, 0.5f / 0.99f } })
                                .play (1.26);
        EXPECT_NEAR (output.left.back(), shapes[wave][0], 0.003) << wave;
        EXPECT_NEAR (output.right.back(), shapes[wave][1], 0.003) << wave;
    }
}

TEST (Lfo, RunsAtItsFreeRateOrItsNoteValue)
{
    // The middle of the free knob gives the geometric mean of its ends, the square root of 0.1 *
    // 20. Synced, 11.5 / 21 gives one cycle per quarter note: 90 / 60 = 1.5 Hz.
    const struct
    {
        float knob, synced;
        double bpm, hz;
    } cases[] = {
        { 1.0f, 0.0f, 120.0, 20.0 },     { 0.5f, 0.0f, 60.0, 1.4142 },      { 1.0f, 1.0f, 120.0, 24.0 },
        { 11.5f / 21, 1.0f, 90.0, 1.5 }, { 13.5f / 21, 1.0f, 120.0, 2.68 },
    };

    for (const auto& [knob, synced, bpm, hz] : cases)
    {
        for (const bool isPlaying : { true, false })
        {
            Modulators rig (
                { { "mod_lfo1_wave"_id, 1.0f }, { "mod_lfo1_rate"_id, knob }, { "mod_lfo1_ratesync"_id, synced } });
            rig.transport = { bpm, 0.0, isPlaying };
            EXPECT_NEAR (measuredHz (rig.play (2.0).left) / hz, 1.0, 0.001) << hz;
        }
    }
}

TEST (Lfo, SyncedPhaseFollowsJumpsAndCountInsAndRunsOnWithoutAPosition)
{
    Modulators rig (barRamp);

    // 0.2 s is 0.4 quarter notes, a tenth of the bar. From 9.0, a quarter into a bar, the phase
    // reaches 0.35; -1.0 wraps to 0.75 and reaches 0.85. The NAN row has to come last, because it
    // runs on from that 0.85.
    for (const auto& [position, phase] : { std::pair (9.0, 0.35), { 2.0, 0.6 }, { -1.0, 0.85 }, { NAN, 0.95 } })
    {
        rig.transport.ppqPosition = position;
        EXPECT_NEAR (rig.play (0.2).right.back(), phase - 0.005, 0.002) << position;
    }
}

TEST (Lfo, RandomShapeWandersInTheUpperHalf)
{
    const auto output = Modulators ({ { "mod_lfo1_wave"_id, 5.0f }, { "mod_lfo1_rate"_id, 1.0f } }).play (8.0);
    const auto [lowest, highest] = std::ranges::minmax (secondHalf (output.left));

    // The tolerances put the lowest value between 0.5 and 0.65 and the highest between 0.85 and
    // 1.0, so the shape must both stay in the upper half and use most of it.
    EXPECT_NEAR (lowest, 0.575, 0.075);
    EXPECT_NEAR (highest, 0.925, 0.075);
}

TEST (ModulationSlot, SmoothingKeepsItsCutoffThroughARateChange)
{
    for (const auto& [knob, hz] : { std::pair (0.0f, 19.0), { 0.5f, 10.0 }, { 1.0f, 1.0 } })
    {
        Modulators rig (
            { { "mod_typemenu2"_id, gridSequencer }, { "mod_gridseq2_offval"_id, 1.0f }, { "mod_smooth2"_id, knob } });
        // The grid gives a steady 1.0, so the smoother answers a step from 0. After one time
        // constant, 1 / (2 pi * cutoff), it has risen to 1 - 1 / e = 0.632; at 19 Hz that takes
        // 402 samples.
        EXPECT_NEAR (rig.play (1.0 / (6.2832 * hz)).right.back(), 0.632, 0.002) << hz;
    }
}

TEST (ModulationSlot, GivesZerosWhileOffAndThenCarriesOn)
{
    const auto uninterrupted = Modulators ({}).play (1.0);
    Modulators rig ({});

    rig.play (0.5);
    rig.stage.parameterChanged ("mod_onoff2"_id, 0.0f);
    const auto whileOff = rig.play (0.5);
    EXPECT_EQ (peak (whileOff.right), 0.0f);
    EXPECT_EQ (whileOff.left.back(), uninterrupted.left.back());

    rig.stage.parameterChanged ("mod_onoff2"_id, 1.0f);
    // Slot 2 resumes with exactly the sample that was due at 0.5 s, so its state stood still while
    // it was off, whereas slot 1 kept running.
    EXPECT_EQ (rig.play (0.01).right[0], uninterrupted.right[rate / 2]);
}

TEST (StepSequencer, PlaysItsOrders)
{
    using Steps = std::vector<int>;

    // Direction 2 turns round without repeating the end steps, direction 3 plays them twice, and
    // direction 5 moves to a neighbour before its first step is seen, so with two steps it starts
    // on 1.
    EXPECT_EQ (Modulators (sequence (0, 3)).playSteps (5), (Steps { 0, 1, 2, 0, 1 }));
    EXPECT_EQ (Modulators (sequence (1, 4)).playSteps (5), (Steps { 3, 2, 1, 0, 3 }));
    EXPECT_EQ (Modulators (sequence (2, 4)).playSteps (8), (Steps { 0, 1, 2, 3, 2, 1, 0, 1 }));
    EXPECT_EQ (Modulators (sequence (3, 3)).playSteps (8), (Steps { 0, 1, 2, 2, 1, 0, 0, 1 }));
    EXPECT_EQ (Modulators (sequence (5, 2)).playSteps (4), (Steps { 1, 0, 1, 0 }));

    const auto picks = Modulators (sequence (4, 3)).playSteps (64);
    EXPECT_EQ (std::set (picks.begin(), picks.end()), (std::set { 0, 1, 2 }));

    const auto walk = Modulators (sequence (5, 5)).playSteps (64);
    EXPECT_LT (std::ranges::max (walk), 5);
    EXPECT_EQ (std::ranges::adjacent_find (walk, [] (int a, int b) { return std::abs (a - b) != 1; }), walk.end());
}

TEST (StepSequencer, LandsOnTheStepOfTheSongPosition)
{
    // Speed 7 fits steps of 0.25 quarter notes: 5.1 falls in step 20, which is 4 of 16, and -0.2
    // in step -1, which wraps to 15. Speed 19 fits steps of 4 quarter notes, where 401 falls in
    // step 100, again 4.
    const struct
    {
        float speed;
        double position;
        int step;
    } cases[] = {
        { 7, 5.1, 4 }, { 7, -0.2, 15 }, { 0, 0.3, 9 }, { 8, 3.1, 9 }, { 15, 14.95, 10 }, { 19, 401.0, 4 },
    };

    Modulators rig (sequence (0, 16));

    for (const auto& [speed, position, step] : cases)
    {
        rig.stage.parameterChanged ("mod_stepseq1_spd"_id, speed);
        rig.transport = { 97.0, position, true };
        rig.play (silence (1));
        EXPECT_EQ (rig.stage.getReadout (0).stepSeqStep, step) << position;
    }
}

TEST (StepSequencer, HoldsALevelToTheEndOfItsStepAndWhileStopped)
{
    Modulators rig (sequence (0, 16)
                    + Settings { { "mod_stepseq1_spd"_id, 19.0f }, { "mod_stepseq1_step16"_id, 0.7f } });
    rig.transport.ppqPosition = 61.0;

    rig.play (0.1);
    rig.stage.parameterChanged ("mod_stepseq1_step16"_id, 0.2f);
    EXPECT_NEAR (rig.play (0.1).left.back(), 0.7, 1.0e-4);

    rig.transport.isPlaying = false;
    EXPECT_NEAR (rig.play (0.5).left.back(), 0.7, 1.0e-3);
    // The readout goes back to 0 while stopped, although the output still holds the level of step
    // 15.
    EXPECT_EQ (rig.stage.getReadout (0).stepSeqStep, 0);

    rig.transport.isPlaying = true;
    rig.play (0.01);
    EXPECT_EQ (rig.stage.getReadout (0).stepSeqStep, 15);
}

TEST (GridSequencer, CellsChooseBetweenTwoLevelsThatActAtOnce)
{
    Modulators rig ({ { "mod_typemenu2"_id, gridSequencer },
                      { "mod_gridseq2_spd"_id, 13.0f },
                      { "mod_gridseq2_step2"_id, 0.1f },
                      { "mod_gridseq2_onval"_id, 0.2f },
                      { "mod_gridseq2_offval"_id, 0.8f } });

    EXPECT_NEAR (rig.play (0.45).right.back(), 0.8, 1.0e-4);
    EXPECT_NEAR (rig.play (0.25).right.back(), 0.2, 1.0e-4);

    // The new on level is heard at once, but the cell's choice stands until its step ends: if its
    // 0 already counted, the off level of 0.8 would come out.
    send ({ { "mod_gridseq2_step2"_id, 0.0f }, { "mod_gridseq2_onval"_id, 0.4f } }, rig.stage);
    EXPECT_NEAR (rig.play (0.25).right.back(), 0.4, 1.0e-4);
}

TEST (EnvelopeFollower, RisesAndFallsInItsTimes)
{
    Modulators rig ({ { "mod_typemenu1"_id, 1.0f }, { "mod_env1_atk"_id, 1.0f }, { "mod_env1_rel"_id, 0.0f } });
    const auto level = [&] { return rig.stage.getReadout (0).followerLevel.value(); };

    rig.play (constant (rate / 10, -0.5f));
    EXPECT_NEAR (level(), 0.316, 0.001);

    rig.play (silence (rate * 8 / 100 + 1));
    EXPECT_NEAR (level(), 0.316 * 0.368, 0.002);
}

TEST (EnvelopeFollower, HearsTheLargerSignedSampleAndIsLimitedOnlyWithGain)
{
    // The larger sample is picked by its sign, so 0.1 wins over -0.8. The centred gain lets 2.0
    // through, the raised one stops at 1.0, and the lowest is -24 dB, a factor of 0.0631.
    const struct
    {
        float gain, left, right;
        double level;
    } cases[] = {
        { 0.5f, -0.8f, 0.1f, 0.1 },
        { 0.5f, 2.0f, 0.0f, 2.0 },
        { 1.0f, 0.5f, 0.5f, 1.0 },
        { 0.0f, 1.0f, 1.0f, 0.0631 },
    };

    for (const auto& [gain, left, right, level] : cases)
    {
        Modulators rig ({ { "mod_typemenu2"_id, 1.0f }, { "mod_env2_gain"_id, gain } });
        EXPECT_NEAR (rig.play ({ std::vector (rate, left), std::vector (rate, right) }).right.back(), level, 0.001);
    }
}
} // namespace marvolen::test
