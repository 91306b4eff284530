/*
 * Measures the input stage from the outside: a fresh stage takes its settings before it is
 * prepared, plays one second of a sine, and the amplitude of the settled second half is its gain
 * at that frequency.
 */
#include "engine/InProc.h"
#include "support/Settings.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
namespace
{
constexpr float rate = 48000.0f;

Audio play (const Settings& settings, Audio input, const SteadyModulation& modulation = {})
{
    Marvolen_InProc stage;
    send (settings, stage);
    stage.prepareToPlay (rate, 64);
    return render (std::move (input), 64, [&] (StereoBlock block) { stage.processSection (block, modulation); });
}

double gainAt (double hz, const Settings& settings, const SteadyModulation& modulation = {})
{
    return amplitudeAt (secondHalf (play (settings, sine (48000, hz, rate, 1.0f), modulation).right), hz, rate);
}
} // namespace

TEST (InputStage, LevelAndDriveFollowTheirCurvesAndModulationLimits)
{
    const auto modulation = SteadyModulation().set (0, 1.0f).set (1, 0.5f);
    const std::pair<Settings, double> cases[] = {
        { { { "input_level"_id, 0.0f } }, 0.001 },
        { { { "input_level"_id, 0.5f } }, 0.17783 },
        { { { "input_level_mod2"_id, 0.0f } }, 0.5 },
        { { { "input_level_mod1"_id, 1.0f } }, 1.0 },
        { { { "input_drive"_id, 1.0f } }, 3.981 },
        { { { "input_drive"_id, 1.0f }, { "input_drive_mod1"_id, 1.0f } }, 3.0 },
        { { { "input_drive_mod1"_id, 1.0f }, { "input_drive_mod2"_id, 0.0f } }, 1.5 },
    };

    // The ratio keeps the tolerance at 0.2 % for each gain from 0.001 to 3.981; an absolute 0.002
    // would let the quietest case pass with silence.
    for (const auto& [settings, gain] : cases)
        EXPECT_NEAR (gainAt (1000.0, settings, modulation) / gain, 1.0, 0.002) << gain;
}

TEST (InputStage, CutsAreThreeDecibelsDownWhereKnobAndModulationPutThem)
{
    // A slot set to 0 differs from one left alone: it moves the low cut from 20 to 30 Hz.
    const auto resting = SteadyModulation().set (0, 0.0f);
    const auto full = SteadyModulation().set (1, 1.0f);

    EXPECT_NEAR (gainAt (20.0, {}), 0.707, 0.005);
    EXPECT_NEAR (gainAt (30.0, {}, resting), 0.707, 0.005);
    EXPECT_NEAR (gainAt (3000.0, { { "input_hp"_id, 1.0f } }), 0.705, 0.005);
    EXPECT_NEAR (gainAt (3016.0, { { "input_hp_mod2"_id, 1.0f } }, full), 0.705, 0.005);
    EXPECT_NEAR (gainAt (1341.6, { { "input_lp"_id, 0.5f } }), 0.707, 0.005);
    // At 100 Hz the high cut alone gives 0.707, and a first-order low cut at 30 Hz leaves 100 /
    // sqrt (100² + 30²) = 0.958 of that.
    EXPECT_NEAR (gainAt (100.0, { { "input_lp_mod2"_id, 0.0f } }, full), 0.707 * 0.958, 0.005);
}

TEST (InputStage, LeavesNearSilenceUntouched)
{
    const auto faint = noise (1024, 1.7e-6f);
    // Full drive would raise the noise about fourfold, so equality means that input this faint,
    // about -115 dB, bypasses the processing.
    EXPECT_EQ (play ({ { "input_drive"_id, 1.0f } }, faint), faint);
}
} // namespace marvolen::test
