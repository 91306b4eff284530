/*
 * Measures what the post filter stage does to sound, one filter type at a time, against calculated
 * levels and against twin stages that have to sound the same. The order of settings and sample
 * rate matters throughout: settings sent before prepareToPlay are the starting point, while those
 * sent after it glide in as blocks are played. Tests of a glide therefore play some audio first
 * and compare only what follows. Modulation is handed over with each call, so one stage can be
 * played with it and then without it.
 */
#include "engine/post_filters/PostFilterProc.h"
#include "support/Settings.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
constexpr int rate = 96000;

Settings filterType (float index)
{
    return defaultSettings() + Settings { { "postfilter_onoff"_id, 1.0f }, { "postfilter_filtertype"_id, index } };
}

const Settings cuts = filterType (0), equaliser = filterType (1), stateVariable = filterType (2), tilt = filterType (3);

Audio play (Marvolen_PostFilterProc& stage, Audio input, const SteadyModulation& modulation = {})
{
    return render (std::move (input), 64, [&] (StereoBlock block) { stage.processSection (block, modulation); });
}

double decibelsAt (double hz, Marvolen_PostFilterProc& stage, const SteadyModulation& modulation = {})
{
    // The sine has an amplitude of 1, so its measured amplitude is the gain itself. Only the
    // second half counts, 0.25 s in, when glides and ringing have died down.
    return decibels (
        amplitudeAt (secondHalf (play (stage, sine (rate / 2, hz, rate, 1.0f), modulation).right), hz, rate));
}

struct Point
{
    Settings settings;
    double hz, decibels;
};

/** Whether the settings come before the sample rate or glide in after it. */
void expectResponse (const Settings& type, const std::vector<Point>& points, const SteadyModulation& modulation = {})
{
    for (const auto& point : points)
    {
        Marvolen_PostFilterProc before, after;

        send (type + point.settings, before);
        before.prepareToPlay (rate, 64);
        after.prepareToPlay (rate, 64);
        send (type + point.settings, after);

        for (auto* stage : { &before, &after })
            EXPECT_NEAR (decibelsAt (point.hz, *stage, modulation), point.decibels, 0.15) << point.hz << " Hz";
    }
}
} // namespace

TEST (PostFilter, IsTransparentWhenOffOrCentred)
{
    // The cuts and the state-variable filter are not in this list because they colour the sound
    // even at their defaults: the cuts are 3 dB down at 20 Hz.
    for (const auto& settings : { defaultSettings(), equaliser, tilt })
    {
        Marvolen_PostFilterProc stage;
        send (settings, stage);
        EXPECT_LT (maxDifference (play (stage, noise (4096)), noise (4096)), 1.0e-7f);
    }
}

TEST (PostFilter, CutsAreThreeDecibelsDownAtTheirKnobs)
{
    expectResponse (cuts, { { {}, 20.0, -3.0 },
                            { {}, 17000.0, -3.0 },
                            { { { "postfilter_hplp_locut"_id, 0.5f } }, 710.77, -3.0 },
                            { { { "postfilter_hplp_hicut"_id, 0.5f } }, 3310.96, -3.0 } });
}

TEST (PostFilter, EqualiserPeaksFullyInTheMiddleAndByHalfAtTheEnds)
{
    // At 12 dB the approximate root that moves the outer centres is 1.995.
    expectResponse (
        equaliser,
        { { { { "postfilter_threeband_midgain"_id, 1.0f } }, 1000.0, 24.0 },
          { { { "postfilter_threeband_midgain"_id, 0.25f }, { "postfilter_threeband_midfreq"_id, 1.0f } },
            5000.0,
            -12.0 },
          { { { "postfilter_threeband_lowgain"_id, 1.0f }, { "postfilter_threeband_lowfreq"_id, 1.0f } }, 200.5, 12.0 },
          { { { "postfilter_threeband_highgain"_id, 1.0f }, { "postfilter_threeband_highfreq"_id, 0.0f } },
            4955.0,
            12.0 },
          { { { "postfilter_threeband_highgain"_id, 0.0f } }, 100.0, 0.0 } });
}

TEST (PostFilter, StateVariableFilterMorphsAndResonates)
{
    constexpr double cutoff = 948.68;
    const auto morph = [] (float knob) { return Settings { { "postfilter_svf_morph"_id, knob } }; };

    // At the default resonance and x times the cutoff, the low-pass has a gain of 1 / (1 + x^2),
    // the band-pass x and the high-pass x^2 times that. At a third of the cutoff this gives 0.9,
    // 0.3 and 0.1, or -0.92, -10.46 and -20 dB. Halfway between two shapes each counts by 0.75: at
    // the cutoff, two halves a quarter turn apart make 0.75 * 0.707 = 0.53, or -5.51 dB.
    expectResponse (stateVariable,
                    { { {}, cutoff / 3, -0.92 },
                      { {}, cutoff * 3, -20.0 },
                      { morph (0.25f), cutoff, -5.51 },
                      { morph (0.5f), cutoff / 3, -10.46 },
                      { morph (0.75f), cutoff * 3, -2.95 },
                      { morph (1.0f), cutoff / 3, -20.0 },
                      { { { "postfilter_svf_reso"_id, 0.81f }, { "postfilter_svf_cf"_id, 0.0f } }, 50.0, 13.98 },
                      { { { "postfilter_svf_reso"_id, 1.0f } }, cutoff, 40.0 } });
}

TEST (PostFilter, StateVariableCutoffFollowsItsModulationAndReturns)
{
    const auto modulation = SteadyModulation().set (0, 0.0f).set (1, 0.5f);
    const Settings upwards { { "postfilter_svf_cfmod2"_id, 1.0f } };

    // The gain is -6.02 dB exactly at the cutoff, so each row measures where the cutoff has gone.
    // A signal of 0 at full amount still adds 100 Hz, and the downward row stops at the lowest
    // cutoff, 50 Hz.
    expectResponse (stateVariable,
                    { { {}, 948.68, -6.02 },
                      { { { "postfilter_svf_cfmod1"_id, 1.0f } }, 1048.68, -6.02 },
                      { upwards, 948.68 + 3926.0, -6.02 },
                      { { { "postfilter_svf_cfmod2"_id, 0.0f } }, 50.0, -6.02 } },
                    modulation);

    Marvolen_PostFilterProc stage;
    send (stateVariable + upwards, stage);
    stage.prepareToPlay (rate, 64);

    // 16 samples are a sixth of a millisecond. A cutoff of 50 Hz would have let only about 0.001
    // of the step through by then, and one of 948.68 Hz about 0.26.
    EXPECT_GT (play (stage, constant (16, 1.0f), modulation).left.back(), 0.1f);
    play (stage, silence (4096), modulation);
    EXPECT_NEAR (decibelsAt (948.68, stage), -6.02, 0.1);
}

TEST (PostFilter, TiltLiftsOneSideAndLowersTheOther)
{
    // At the corner both one-pole halves are down 3 dB and a quarter turn apart. Weighted by 0.5
    // and 2 they add up to 1.25 + 0.75i; the mean with the input is 1.125 + 0.375i, whose size of
    // 1.186 is 1.48 dB.
    const Settings bright { { "postfilter_tilt_tilt"_id, 1.0f } }, dark { { "postfilter_tilt_tilt"_id, 0.0f } };

    // The mean of the input and a side at 2 or 0.5. The crossover's corner lies at two thirds of its knob's frequency.
    expectResponse (tilt, { { bright, 30.0, -2.5 },
                            { bright, 20000.0, 3.42 },
                            { dark, 30.0, 3.52 },
                            { bright + Settings { { "postfilter_tilt_crossfreq"_id, 0.0f } }, 66.7, 1.48 } });
}

TEST (PostFilter, GlidesEndExactlyOnTheirSettings)
{
    // Half of it at 0 Hz and half at half the rate, where the low-pass and the high-pass have all of their gain and
    // the band-pass none. From either side, a glide to the middle ends on the band-pass alone.
    auto bothEnds = constant (rate, 1.0f);
    for (int i = 1; i < rate; i += 2)
        bothEnds.left[i] = bothEnds.right[i] = 0.0f;

    for (const float from : { 0.0f, 1.0f })
    {
        Marvolen_PostFilterProc stage;
        send (stateVariable + Settings { { "postfilter_svf_morph"_id, from } }, stage);
        stage.prepareToPlay (rate, 64);
        send ({ { "postfilter_svf_morph"_id, 0.5f } }, stage);

        // The input holds 0.5 at each end of the spectrum, so a leftover low-pass or high-pass
        // weight of 2e-6 would already reach this limit.
        EXPECT_LT (peak (secondHalf (play (stage, bothEnds).left)), 1.0e-6f) << "from morph " << from;
    }

    // Back at 0 dB, the equaliser's bands add nothing at all to the input.
    const Settings boosts { { "postfilter_threeband_lowgain"_id, 1.0f },
                            { "postfilter_threeband_midgain"_id, 0.0f },
                            { "postfilter_threeband_highgain"_id, 1.0f } };
    Marvolen_PostFilterProc flat;
    flat.prepareToPlay (rate, 64);
    send (equaliser + boosts, flat);
    play (flat, noise (rate / 10));
    send (equaliser, flat);
    play (flat, noise (rate / 10, 0.25f, 2));
    EXPECT_EQ (maxDifference (play (flat, noise (4096, 0.25f, 3)), noise (4096, 0.25f, 3)), 0.0f);

    // Back at the centre, the tilt sounds as one that never left it: within the rounding of its sum, the input.
    Marvolen_PostFilterProc returned, centred;
    send (tilt + Settings { { "postfilter_tilt_tilt"_id, 0.75f } }, returned);
    send (tilt, centred);

    for (auto* stage : { &returned, &centred })
        stage->prepareToPlay (rate, 64);

    send ({ { "postfilter_tilt_tilt"_id, 0.5f } }, returned);
    // Both twins hear the same noise, so their filters hold the same past once the glide is over,
    // and any difference afterwards comes from where the glide ended.
    play (returned, noise (rate / 10));
    play (centred, noise (rate / 10));

    const auto heard = play (returned, noise (4096, 0.25f, 3));
    EXPECT_EQ (maxDifference (heard, play (centred, noise (4096, 0.25f, 3))), 0.0f);
    EXPECT_LT (maxDifference (heard, noise (4096, 0.25f, 3)), 1.0e-7f);
}

TEST (PostFilter, StateVariableCutoffStopsBeingModulatedWithItsAmountsLastStep)
{
    // floor (96000 * 0.0005) blocks, and modulation that would lift the cutoff by 100 Hz even at an amount of 0.
    constexpr int amountSteps = 48;
    const auto modulation = SteadyModulation().set (0, 0.0f);
    const auto impulseAtLastStep = impulse (8 * 64, 1.0f, 1.0f, 0);

    Marvolen_PostFilterProc returned, unmodulated;
    for (auto* stage : { &returned, &unmodulated })
    {
        stage->prepareToPlay (rate, 64);
        send (stateVariable, *stage);
    }

    send ({ { "postfilter_svf_cfmod1"_id, 1.0f } }, returned);
    play (returned, silence (rate / 10), modulation);
    send ({ { "postfilter_svf_cfmod1"_id, 0.5f } }, returned);
    // One step is taken per block, so after 47 blocks the 48th and last step falls in the first
    // block of the impulse, which must already be free of modulation. Silence keeps both filters
    // empty, and the twin plays the same 197 blocks.
    play (returned, silence ((amountSteps - 1) * 64), modulation);
    play (unmodulated, silence (rate / 10 + (amountSteps - 1) * 64), modulation);

    EXPECT_LT (maxDifference (play (returned, impulseAtLastStep, modulation),
                              play (unmodulated, impulseAtLastStep, modulation)),
               1.0e-9f);
}
} // namespace marvolen::test
