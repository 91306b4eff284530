/*
 * Plays whole delay sections at 8 kHz and compares what comes out by exact equality, measured
 * amplitude or remaining tail. A section is brought to rest once and then copied, so that runs
 * which differ in their settings start from the same state. Parameters reach the stage first, then
 * preparation, then audio in blocks of 64 samples with steady modulation.
 */
#include "engine/DelayModeMainProc.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
constexpr int rate = 8000;
constexpr std::array modePrefixes { "simple_", "dual_", "mtap_", "lofi_", "formant_", "pm_" };

using Settings = std::vector<std::pair<ParamId, float>>;

/** A copy is a second section in the very same state. */
struct Section
{
    explicit Section (const Settings& settings, const SteadyModulation& slots = {}) : modulation (slots)
    {
        // Defaults go in first, since later values replace them. The two seconds of silence at the
        // end let the opening glides play out.
        for (const auto id : allParamIds)
            stage.parameterChanged (id, ParamTable::getDefault (id));

        set (settings);
        stage.prepareToPlay (rate, 64);
        play (silence (2 * rate));
    }

    Section& set (const Settings& settings)
    {
        for (const auto& [id, value] : settings)
            stage.parameterChanged (id, value);

        return *this;
    }

    Audio play (Audio input)
    {
        return render (std::move (input), 64, [&] (StereoBlock block) { stage.processSection (block, modulation); });
    }

    Marvolen_DelayModeMainProc stage;
    SteadyModulation modulation;
};

// The index into the prefixes is the value of delay_enginetype, so their order must match it.
// Shared parameters count in modes 0 to 4 only, and the two names at the top count in no mode.
bool isHeardIn (int mode, std::string_view id)
{
    if (id == "formant_timeoffset" || id == "pm_holdlevel")
        return false;

    return id.starts_with (modePrefixes[mode]) || (id.starts_with ("delayshared_") && mode != 5);
}
} // namespace

TEST (DelaySection, EveryModeHearsItsOwnParametersAndNoOthers)
{
    const auto input = noise (rate);

    for (int mode = 0; mode < 6; ++mode)
    {
        // These settings, the vowel change and the hold each give another parameter something to act on.
        Section start ({ { "delay_enginetype"_id, mode },
                         { "lofi_bit"_id, 0.3f },
                         { "lofi_resample"_id, 0.1f },
                         { "pm_delaytime2"_id, 0.4f } },
                       SteadyModulation().set (0, 0.3f).set (1, 0.5f));
        start.play (input);

        // Works on a copy of start, so earlier runs leave no trace. The vowel is set before the
        // tried settings, so that a change to that same parameter wins.
        const auto playWith = [&] (const Settings& settings)
        {
            auto section = start;
            auto audio = section.set ({ { "formant_vowelleft"_id, 2.0f } }).set (settings).play (noise (rate / 2));
            const auto held = section.set ({ { "pm_hold"_id, 1.0f } }).play (silence (rate / 8));
            audio.left.insert (audio.left.end(), held.left.begin(), held.left.end());
            return audio;
        };

        const auto unchanged = playWith ({});
        Settings foreign;

        for (const auto id : allParamIds)
        {
            const auto name = ParamTable::getId (id);
            // A default below 1 goes to 1, and one of 1 or more goes to 0, so the new value always
            // differs from the default.
            const std::pair change { id, ParamTable::getDefault (id) < 1.0f ? 1.0f : 0.0f };

            // Own parameters are tried singly, as one that is heard would hide another that is
            // not. Foreign ones go in together, since a single equal result covers them all.
            if (isHeardIn (mode, name))
                EXPECT_FALSE (playWith ({ change }) == unchanged) << name;
            else if (name != "delay_enginetype" && ! name.starts_with ("delaymain_"))
                foreign.push_back (change);
        }

        EXPECT_TRUE (playWith (foreign) == unchanged) << modePrefixes[mode];
    }
}

TEST (DelaySection, GainPanAndLevelFollowTheirCurvesAndModulationLimits)
{
    // The sides share a full level of 1.1. With the second slot at 0.5, delaymain_panmod2 at 0.75
    // moves the pan to 0.5625, which gives 1.1 × 0.4375 = 0.48125 and 1.1 × 0.5625 = 0.61875. With
    // delaymain_outmod1 at 1 the level ends at 1.0, below the unmodulated 1.1, hence 0.5 a side.
    const struct
    {
        Settings settings;
        double left, right;
    } cases[] = {
        { {}, 0.55, 0.55 },
        { { { "delaymain_pan"_id, 0.0f } }, 1.1, 0.0 },
        { { { "delaymain_pan"_id, 0.75f }, { "delaymain_panlocation"_id, 0.0f } }, 0.275, 0.825 },
        { { { "delaymain_panmod1"_id, 0.0f } }, 1.1, 0.0 },
        { { { "delaymain_panmod2"_id, 0.75f } }, 0.48125, 0.61875 },
        { { { "delaymain_gain"_id, 1.0f } }, 5.5, 5.5 },
        { { { "delaymain_gain"_id, 0.5f } }, 0.8377, 0.8377 },
        { { { "delaymain_out"_id, 0.5f } }, 0.1005, 0.1005 },
        { { { "delaymain_outmod1"_id, 1.0f } }, 0.5, 0.5 },
        { { { "delaymain_outmod2"_id, 0.0f } }, 0.3, 0.3 },
    };

    // Without feedback a single echo is measured, so its amplitude is the gain itself.
    const Section start ({ { "delayshared_feedback"_id, 0.0f } }, SteadyModulation().set (0, 1.0f).set (1, 0.5f));

    for (const auto& [settings, left, right] : cases)
    {
        const auto output = Section (start).set (settings).play (sine (rate, 200.0, rate, 1.0f));
        EXPECT_NEAR (amplitudeAt (secondHalf (output.left), 200.0, rate), left, 0.001) << left;
        EXPECT_NEAR (amplitudeAt (secondHalf (output.right), 200.0, rate), right, 0.001) << left;
    }
}

TEST (DelaySection, ThePanBeforeAPingPongLeavesBothSidesSounding)
{
    for (const float after : { 0.0f, 1.0f })
    {
        // Panned hard left before the delay, the sound still crosses over on its echoes; panned
        // after it, the right side is muted.
        Section section ({ { "simple_timepingpong"_id, 1.0f },
                           { "delaymain_pan"_id, 0.0f },
                           { "delaymain_panlocation"_id, after } });
        EXPECT_EQ (peak (section.play (noise (rate)).right) > 0.1f, after == 0.0f);
    }
}

TEST (DelaySection, NothingOldSoundsAfterAClearOrAfterLeavingAModeAndReturning)
{
    constexpr auto mode = "delay_enginetype"_id;

    Section start ({ { mode, 1 } });
    start.play (noise (rate));
    const auto tailOf = [] (Section& section) { return peak (section.play (silence (rate)).left); };

    // Selecting the mode that already runs keeps its tail, while a detour through another empties
    // it even with no block played in between.
    EXPECT_GT (tailOf (Section (start).set ({ { mode, 1 } })), 0.1f);
    EXPECT_LT (tailOf (Section (start).set ({ { mode, 2 }, { mode, 1 } })), 1.0e-15f);

    auto wandering = start;
    wandering.set ({ { mode, 2 }, { mode, 3 } }).play (noise (64));
    EXPECT_LT (tailOf (wandering.set ({ { mode, 1 } })), 1.0e-15f);

    start.stage.clearCurrentMode();
    EXPECT_LT (tailOf (start), 1.0e-15f);
}

TEST (DelaySection, AModeKnowsTheTempoThatCameWhileItWasNotSelected)
{
    Section section ({ { "dual_time1sync"_id, 1.0f }, { "dual_timerange2"_id, 2.0f } });

    // Only 90 counts: zero, negative and NaN tempos are ignored. A dotted sixteenth at 90 bpm
    // lasts 60 / 90 × 3 / 8 = 0.25 s.
    for (const float bpm : { 90.0f, 0.0f, -60.0f, NAN })
        section.stage.setBpm (bpm);

    section.set ({ { "delay_enginetype"_id, 1 } }).play (silence (2 * rate));
    EXPECT_NEAR (peakPosition (section.play (impulse (rate)).left), 0.25 * rate, 2);
}

TEST (DelaySection, RepeatingTheTempoEveryBlockChangesNothing)
{
    Section told ({});
    auto untold = told;

    // The call before each block must not restart a glide or disturb the state, so both outputs
    // match sample for sample.
    const auto output = render (noise (rate), 64,
                                [&] (StereoBlock block)
                                {
                                    told.stage.setBpm (120.0f);
                                    told.stage.processSection (block, told.modulation);
                                });

    EXPECT_TRUE (output == untold.play (noise (rate)));
}
} // namespace marvolen::test
