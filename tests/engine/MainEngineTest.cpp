/*
 * Runs the complete engine through EngineRig and checks levels, echoes, effect slots, limiter,
 * meters and modulator readouts from the outside. Settings are sent before the engine is prepared,
 * and the transport stands still unless a test changes it. Where the timing or level of echoes is
 * measured, the dry path is muted and the delay settled first. Readouts arrive over the message
 * loop, so tests poll for them. The last test takes the parameter mailbox by itself.
 */
#include "engine/EngineRig.h"
#include "fx/FxProcBase.h"
#include "params/FxType.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>
#include <juce_data_structures/juce_data_structures.h>

#include <random>

namespace marvolen::test
{
namespace
{
constexpr int rate = EngineRig::rate;
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

const Settings dryOnly { { "output_wet"_id, 0.0f } };
const Settings wetOnly { { "output_dry"_id, 0.0f }, { "output_wet"_id, 1.0f } };
// Settings added later are sent later and win, so a test can append its own to these sets. This
// one is built from wetOnly at start-up and has to stay below it.
const Settings oneEcho = wetOnly + Settings { { "delayshared_feedback"_id, 0.0f } };
const Settings everyStageOn {
    { "postfilter_onoff"_id, 1.0f }, { "postfilter_filtertype"_id, 2.0f }, { "postfilter_svf_cfmod1"_id, 0.8f },
    { "ducker_onoff"_id, 1.0f },     { "output_limit"_id, 1.0f },          { "mod_typemenu1"_id, 1.0f },
    { "input_drive"_id, 1.0f }
};

/** The delay section's pan halves each side at its centre, and its full level is 1.1. */
constexpr double echoGain = 0.55;

// The first half is left out, as the echo only starts once the delay time has passed. The result
// is relative to the input and still contains echoGain.
double wetGainAtOneKilohertz (const Settings& settings)
{
    EngineRig rig (oneEcho + settings);
    rig.settle();
    return amplitudeAt (secondHalf (rig.play (sine (rate, 1000.0, rate, 0.5f)).left), 1000.0, rate) / 0.5;
}

// Draws from -0.2 to 1.2 and clips, so that each end of a range comes up about once in seven
// draws. Whole-valued parameters are rounded: a draw of 0.5 with a range end of 5 gives 2.5 and so
// 3.
Settings randomSettings (std::minstd_rand& random)
{
    Settings settings;

    for (const auto id : allParamIds)
    {
        const auto& parameter = ParamTable::get (id);
        const float value =
            clip (std::uniform_real_distribution (-0.2f, 1.2f) (random), 0.0f, 1.0f) * parameter.rangeEnd;
        settings.emplace_back (id, parameter.wholeValuesOnly ? std::round (value) : value);
    }

    return settings;
}
} // namespace

TEST (Engine, DryLevelFollowsItsCurveAndItsModulation)
{
    // Both slots hold 0.5: grid sequencers with every cell off.
    const Settings halfWay { { "mod_typemenu1"_id, 3.0f },
                             { "mod_gridseq1_offval"_id, 0.5f },
                             { "mod_typemenu2"_id, 3.0f },
                             { "mod_gridseq2_offval"_id, 0.5f } };
    // In the last case the slots pull against each other: shifts of about -0.25 and 0.5 lift a
    // muted level to about 0.25.
    const std::pair<Settings, double> cases[] = {
        { { { "output_dry"_id, 0.5f } }, 0.182744 },
        { { { "output_drymod1"_id, 0.0f } }, 0.5 },
        { { { "output_drymod1"_id, 0.0f }, { "mod_onoff1"_id, 0.0f } }, 1.0 },
        { { { "output_drymod2"_id, 1.0f } }, 1.0 },
        { { { "output_dry"_id, 0.0f }, { "output_drymod1"_id, 0.25f }, { "output_drymod2"_id, 1.0f } }, 0.24975 },
    };

    for (const auto& [settings, gain] : cases)
    {
        EngineRig rig (dryOnly + halfWay + settings);
        rig.transport = { 120.0, 0.0, true };
        EXPECT_NEAR (rig.play (constant (rate / 4, 1.0f)).right.back(), gain, 1.0e-4);
    }
}

TEST (Engine, LevelsGlideByOneStepABlock)
{
    // Seventeen steps at 44.1 kHz and 38 at 96 kHz both last about 25 ms in blocks of 64. A block
    // takes its step before its first sample, so the first one sits at 1/17.
    const auto fadeIn = EngineRig (dryOnly, 44100.0f).play (constant (64 * 18, 1.0f)).left;
    EXPECT_NEAR (fadeIn[63], 1.0 / 17, 1.0e-6);
    EXPECT_EQ (fadeIn.back(), 1.0f);

    EngineRig rig (dryOnly, 96000.0f);
    const auto input = noise (100);
    EXPECT_EQ (rig.play (input), input);

    rig.engine.parameterChanged ("output_dry"_id, 0.0f);
    // An empty block with null channels must be accepted without using up a step, or the next
    // sample would read 36/38.
    rig.engine.process ({ nullptr, nullptr, 0 }, {});
    EXPECT_NEAR (rig.play (constant (64, 1.0f)).left[0], 37.0 / 38, 1.0e-6);
}

TEST (Engine, WetPathPassesEveryStageAtItsGain)
{
    // The ducker's key of 0.5 * 0.356 is 25 dB over its threshold at its peaks, so the wet signal drops by about 24.
    const Settings ducked { { "ducker_onoff"_id, 1.0f }, { "ducker_attack"_id, 0.0f }, { "ducker_release"_id, 1.0f } };
    const std::pair<Settings, double> cases[] = {
        { {}, 1.0 },
        { { { "output_wet"_id, 0.8f } }, 0.525558 },
        { { { "input_level"_id, 0.5f } }, 0.17783 },
        { { { "postfilter_filtertype"_id, 2.0f }, { "postfilter_onoff"_id, 1.0f } }, 0.4735 },
        { ducked, 1.0 }, // keyed by the dry signal, which is silent
        { ducked + Settings { { "ducker_source"_id, 0.0f }, { "input_level"_id, 0.5f } }, 0.17783 * 0.0597 },
    };

    // The stages multiply: an input level of 0.17783 and the echo's 0.55 give about 0.098. The
    // ratio keeps the tolerance at 2 % for loud and quiet cases alike.
    for (const auto& [settings, gain] : cases)
        EXPECT_NEAR (wetGainAtOneKilohertz (settings) / (echoGain * gain), 1.0, 0.02) << gain;
}

TEST (Engine, EchoesFollowTheTempoAndSaturateAtHalfLevel)
{
    EngineRig rig (wetOnly + Settings { { "simple_timesync"_id, 1.0f }, { "simple_delaytime"_id, 0.7f } });
    rig.transport.bpm = 150.0;
    rig.settle();
    // A tempo that is not finite leaves the last good one, 150 bpm, in force.
    rig.transport.bpm = infinity;

    auto input = sine (rate / 50, 1000.0, rate, 2.0f);
    input.left.resize (rate);
    input.right.resize (rate);
    const auto output = rig.play (input).left;

    constexpr std::size_t quarterNote = rate * 60 / 150;
    // Looks at 5 ms in the middle of the 20 ms burst, away from its edges.
    const auto levelAt = [&] (std::size_t start) { return peak (Samples (output).subspan (start + 480, 240)); };
    // The loop saturates at half level: 2 × tanh (0.5 × 2 × 0.677) = 1.18 before the echo gain, so
    // the second echo reaches 0.65 where the first has 1.1.
    const double feedback = std::pow (0.5, 0.7) * 1.1;

    EXPECT_NEAR (levelAt (quarterNote), 2.0 * echoGain, 0.02);
    EXPECT_NEAR (levelAt (2 * quarterNote), 2.0 * echoGain * std::tanh (feedback), 0.02);
}

TEST (Engine, LimiterActsOnTheSumOfBothPaths)
{
    // The dry path alone peaks at 2, so a limiter that acted on the wet path only would leave far
    // more than this.
    EngineRig rig ({ { "output_limit"_id, 1.0f }, { "output_wet"_id, 1.0f }, { "input_drive"_id, 1.0f } });
    EXPECT_NEAR (peak (secondHalf (rig.play (sine (rate, 1000.0, rate, 2.0f)).left)), 0.967, 0.02);
}

TEST (Engine, ClearRequestSilencesTheEchoesOnce)
{
    EngineRig rig (oneEcho);
    rig.settle();
    rig.play (noise (rate / 10));
    rig.engine.clearDelayAndFxState();
    EXPECT_LT (peak (rig.play (silence (rate / 2)).left), 1.0e-6f);
    // A request that stayed pending would empty the delay at each block, and this impulse would
    // have no echo.
    EXPECT_GT (peak (rig.play (impulse (rate / 2)).left), 0.1f);
}

TEST (Engine, EffectSlotsTakeTheirPlaceTheTempoAndTheClearRequest)
{
    // At 150 bpm the delay section repeats a burst after 0.4 s, and a slot's delay effect adds a copy 0.2 s later.
    constexpr int tenth = rate / 10;
    constexpr float before = 0.0f, after = 1.0f;

    for (const std::size_t slot : { 0u, 1u })
    {
        // Plays a 20 ms burst at time 0, runs the action after the given tenths of a second and
        // returns the peak of the 20 ms from 0.6 s on, where the delay's 0.4 s and the slot's 0.2
        // s add up.
        const auto copyLevel = [slot] (float placement, int tenthsUntilAction, auto action)
        {
            EngineRig rig (oneEcho
                           + Settings { { "simple_timesync"_id, 1.0f },
                                        { "simple_delaytime"_id, 0.7f },
                                        { "fxslot#_onoff"_ids[slot], 1.0f },
                                        { "fxslot#_prepost"_ids[slot], placement },
                                        { "fxslot#_fxtype"_ids[slot], static_cast<float> (FxType::delay) },
                                        { "fxslot#_knob1"_ids[slot], 0.55f },
                                        { "fxslot#_knob4"_ids[slot], 0.5f },
                                        { "fxslot#_knob5"_ids[slot], 1.0f },
                                        { "fxslot#_button1"_ids[slot], 1.0f } });
            rig.transport.bpm = 150.0;
            rig.settle();

            constexpr int burstLength = tenth / 5;
            rig.play (sine (burstLength, 1000.0, rate, 0.5f));
            rig.play (silence (tenthsUntilAction * tenth - burstLength));
            action (rig.engine);
            rig.play (silence ((6 - tenthsUntilAction) * tenth));
            return peak (rig.play (silence (burstLength)).left);
        };

        const auto carryOn = [] (auto&) {};
        const auto switchOff = [slot] (auto& engine) { engine.parameterChanged ("fxslot#_onoff"_ids[slot], 0.0f); };
        const auto clear = [] (auto& engine) { engine.clearDelayAndFxState(); };

        // The effect's full level is 1.3, and its pan gives each side 0.75.
        constexpr double expected = 0.5 * echoGain * 1.3 * 0.75;
        EXPECT_NEAR (copyLevel (after, 3, carryOn), expected, 0.01) << slot;

        // After 0.3 s only a slot before the delay has heard the burst.
        EXPECT_NEAR (copyLevel (before, 3, switchOff), expected, 0.01) << slot;
        // The burst reaches a slot behind the delay only at 0.4 s, so one switched off at 0.3 s
        // adds no copy.
        EXPECT_LT (copyLevel (after, 3, switchOff), 1.0e-4f) << slot;

        // After 0.5 s the burst has left the delay section, and waits in the effect.
        EXPECT_LT (copyLevel (after, 5, clear), 1.0e-4f) << slot;
    }
}

TEST (Engine, TheClearBeforeAPresetLoadEmptiesTheEffectThatEachSlotRuns)
{
    // Every echo at its longest and strongest, and each effect's switches on.
    for (const std::size_t slot : { 0u, 1u })
        for (const float placement : { 0.0f, 1.0f })
            for (int type = 0; type < numFxTypes; ++type)
            {
                Settings settings = wetOnly
                                    + Settings { { "fxslot#_onoff"_ids[slot], 1.0f },
                                                 { "fxslot#_prepost"_ids[slot], placement },
                                                 { "fxslot#_fxtype"_ids[slot], static_cast<float> (type) } };

                // Knobs and buttons follow each other in the parameter order, so an offset from
                // the first knob reaches all of them.
                for (int control = 0; control < numFxControls; ++control)
                    settings.emplace_back ("fxslot#_knob1"_ids[slot] + control, 0.9f);

                // The twin hears silence where the other hears loud noise; after the clear, both hear silence.
                EngineRig heard (settings), twin (settings);
                heard.play (noise (rate, 1.0f));
                twin.play (silence (rate));
                heard.engine.clearDelayAndFxState();
                twin.engine.clearDelayAndFxState();

                EXPECT_LE (maxDifference (heard.play (silence (rate)), twin.play (silence (rate))), 1.0e-6f)
                    << "slot " << slot + 1 << (placement > 0.0f ? " after" : " before") << " the delay, type " << type;
            }
}

TEST (Engine, NonFiniteInputReadsAsSilence)
{
    auto clean = noise (rate / 2 + 3);
    auto broken = clean;

    // The places are the first block, the second, and the very last sample, in a final block of
    // only 3 samples after 375 × 64 = 24000. The right channel is hit one sample earlier. Equal
    // output means that nothing lingers in a filter, envelope or echo.
    for (const auto& [index, value] : { std::pair (5u, notANumber), { 70u, infinity }, { rate / 2 + 2u, -infinity } })
    {
        clean.left[index] = clean.right[index - 1] = 0.0f;
        broken.left[index] = broken.right[index - 1] = value;
    }

    const auto expected = EngineRig (everyStageOn).play (clean);
    EXPECT_EQ (EngineRig (everyStageOn).play (broken), expected);
}

TEST (Engine, SteadySettingsSoundTheSameAtAnyBlockLength)
{
    const auto playInBlocksOf = [] (int length)
    {
        // The delay starts with glides that step by the block, so they are played out first.
        EngineRig rig (everyStageOn);
        rig.settle();
        // The engine stays prepared for 64 samples, so lengths of 513 and 5000 also test blocks
        // longer than it was told to expect.
        rig.blockSize = length;
        return rig.play (noise (rate / 4));
    };

    const auto expected = playInBlocksOf (64);

    for (const int length : { 1, 37, 513, 5000 })
        EXPECT_LT (maxDifference (playInBlocksOf (length), expected), 1.0e-6f) << length;
}

TEST (Engine, StaysFiniteAndNeverAllocatesUnderAnySettings)
{
    // The default seed gives the same sequence on each run, so a printed rate and round can be
    // reached again.
    std::minstd_rand random;

    for (const float sampleRate : { 8000.0f, 44100.0f, 192000.0f })
    {
        EngineRig rig ({}, sampleRate, 1024);

        for (int round = 0; round < 60; ++round)
        {
            // Settings and audio are made outside the counted part because building them
            // allocates; inside it, moving the audio avoids a copy.
            const auto settings = randomSettings (random);
            const double bpm = std::array { 120.0, 1.0e-40, 1.0e38, 999.0, -1.0 }[random() % 5];
            auto audio = noise (4096, round % 10 == 9 ? 1.0e38f : 1.0f);
            rig.transport = { bpm, std::array { -3.3, 17.0, 1.0e38 }[random() % 3], true };

            const auto changeAndPlay = [&]
            {
                send (settings, rig.engine);
                // Comes after the valid settings, so that the stray value is the latest one for
                // its parameter: NaN in odd rounds, 99 in even ones.
                rig.engine.parameterChanged (settings[random() % settings.size()].first,
                                             round % 2 ? notANumber : 99.0f);
                rig.engine.clearDelayAndFxState();
                audio = rig.play (std::move (audio));
            };

            ASSERT_EQ (countAllocations (changeAndPlay), 0) << sampleRate << " " << round;
            ASSERT_TRUE (isFinite (audio)) << sampleRate << " " << round;
        }
    }
}

TEST (Engine, MetersShowTheSignedMaximumAndFallByHalves)
{
    EngineRig rig (dryOnly);
    const auto left = rig.engine.getMeterValue (0), right = rig.engine.getMeterValue (1);

    rig.play ({ { 0.1f, 0.8f, -0.9f }, { -0.5f, -0.6f, -0.7f } });
    // The left maximum is 0.8, as -0.9 counts with its sign, and a rise shows at once. The right
    // maximum of -0.5 lies below the resting 0, so the meter goes halfway, to -0.25.
    ASSERT_TRUE (rig.messageLoop.runUntil ([&] { return left == 0.8f; }));
    EXPECT_EQ (right, -0.25f);

    // The meter must hold 0.8 while no audio comes; the next block then takes it to (0.8 + 0.2) /
    // 2 = 0.5.
    rig.messageLoop.runFor (150);
    rig.play (constant (1, 0.2f));
    EXPECT_TRUE (rig.messageLoop.runUntil ([&] { return left == 0.5f; }));
}

TEST (Engine, ModulatorsReachTheirValues)
{
    EngineRig rig ({ { "mod_lfo1_wave"_id, 3.0f }, { "mod_lfo1_rate"_id, 0.0f }, { "mod_typemenu2"_id, 2.0f } });
    const auto shows = [&] (const juce::Value& value, double expected)
    {
        return rig.messageLoop.runUntil (
            [&] { return std::abs (static_cast<double> (value.getValue()) - expected) < 0.002; });
    };

    // The rig passes this same position to each block, so the readouts stand still: 1.3 quarter
    // notes are 5.2 sixteenths, which is step 5. The falling wave reads 1 - 0.1 = 0.9.
    rig.transport = { 120.0, 1.3, true };
    rig.play (silence (rate));
    EXPECT_TRUE (shows (rig.engine.getLfoPhaseValue (0), 0.1));
    EXPECT_TRUE (shows (rig.engine.getLfoOutputValue (0), 0.9));
    EXPECT_TRUE (shows (rig.engine.getStepSeqStepValue (1), 5));

    // Both slots change type while the engine runs. With its direction at 1 the grid counts from
    // the other end: 15 - 5 = 10.
    send ({ { "mod_typemenu1"_id, 3.0f }, { "mod_gridseq1_dir"_id, 1.0f }, { "mod_typemenu2"_id, 1.0f } }, rig.engine);
    rig.play (constant (rate, 0.5f));
    EXPECT_TRUE (shows (rig.engine.getGridSeqStepValue (0), 10));
    EXPECT_TRUE (shows (rig.engine.getEnvFollowerLevelValue (1), 0.5));
}

TEST (Engine, AnnouncesASteadyFollowerLevelAgainAndAgain)
{
    struct Counter final : juce::Value::Listener
    {
        void valueChanged (juce::Value&) override { ++count; }
        int count = 0;
    } counter;

    EngineRig rig ({ { "mod_typemenu1"_id, 1.0f }, { "mod_env1_gain"_id, 1.0f } });
    // A juce::Value normally calls its listeners only on a change, so the engine has to announce
    // an unchanged level explicitly. Listeners belong to this object rather than to the shared
    // source, so it must stay alive while they are counted.
    auto level = rig.engine.getEnvFollowerLevelValue (0);
    level.addListener (&counter);

    for (int reading = 1; reading <= 3; ++reading)
    {
        rig.play (constant (rate / 10, 1.0f));
        ASSERT_TRUE (rig.messageLoop.runUntil ([&] { return counter.count >= reading; }));
        EXPECT_EQ (level, 1.0);
    }
}

TEST (ParameterMailbox, HandsOverTheLatestValuesOnceInParameterOrder)
{
    ParameterMailbox mailbox;
    Settings received;
    const auto receive = [&] (ParamId id, float value) { received.emplace_back (id, value); };

    mailbox.post (allParamIds.back(), 1.0f);
    mailbox.post ("fxslot1_knob1"_id, 0.1f);
    mailbox.post ("fxslot1_fxtype"_id, 3.0f);
    mailbox.post ("fxslot1_knob1"_id, 0.2f);
    mailbox.collect (receive);
    mailbox.post (allParamIds.front(), 0.5f);
    mailbox.collect (receive);
    mailbox.collect (receive);

    // The later knob value has replaced the earlier one, and the first collection follows the
    // parameter order although the last parameter was posted first. The front parameter trails
    // because it was posted after that collection; the third collection adds nothing.
    EXPECT_EQ (received, (Settings { { "fxslot1_fxtype"_id, 3.0f },
                                     { "fxslot1_knob1"_id, 0.2f },
                                     { allParamIds.back(), 1.0f },
                                     { allParamIds.front(), 0.5f } }));
}
} // namespace marvolen::test
