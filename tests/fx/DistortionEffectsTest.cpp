/*
 * Checks the clipper, the overdrive and the lofi effect, each played in a rig of its own that
 * takes the effect's type and its row of controls. Steady inputs trace the curves point by point,
 * reading the output once it has settled, and quiet sines measure the damping filters. The last
 * test hands each effect to a shared check of what it keeps when its slot empties it.
 */
#include "EffectRig.h"
#include "EmptiedTwins.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marvolen::test
{
namespace
{
constexpr float rate = EffectRig::defaultRate;

struct CurvePoint
{
    FxControls controls;
    float input, output;
};

void expectCurve (FxType type, std::initializer_list<CurvePoint> points)
{
    // A new rig for each point keeps filters and glides of one from reaching the next. The last of
    // the 256 samples is read, and only on the right.
    for (const auto& [controls, input, output] : points)
        EXPECT_NEAR (EffectRig (type, controls).play (constant (256, input)).right.back(), output, 0.001) << input;
}
} // namespace

TEST (Clipper, ClipsFoldsAndBiases)
{
    // At the lowest drive the clipper stops at 0.1, and the fourth control at full lifts that by
    // 16 dB to 0.631. Half mix weighs both sides by 0.75: 0.75 * 0.5 + 0.75 * 0.1 = 0.45. With the
    // sixth control on, the signal is mirrored at the limit instead, so 0.15 becomes 0.2 - 0.15 =
    // 0.05.
    expectCurve (FxType::clipper, {
                                      { { 0, 0, 0, 0, 1 }, -0.5f, -0.1f },
                                      { { 1, 0, 0, 0, 1 }, 0.005f, 0.005f },
                                      { { 0, 0, 0, 1, 1 }, 0.5f, 0.631f },
                                      { { 0, 0, 0, 0, 0.5f }, 0.5f, 0.45f },
                                      { { 0, 0, 0, 0, 1, 1 }, 0.15f, 0.05f },
                                      { { 0, 0, 0, 0, 1, 1 }, 0.3f, -0.1f },
                                      { { 0, 0, 0, 0, 1, 1 }, -0.97f, -0.03f },
                                      // 1e10 is 24999999627.47 periods of 0.4 (the float 0.4000000060)
                                      { { 0, 0, 0, 0, 1, 1 }, 1.0e10f, -0.0884f },
                                      { { 1, 1, 0, 0, 1 }, 0.005f, 0.0f },
                                      { { 1, 1, 0, 0, 1 }, 0.5f, 0.83f },
                                      { { 1, 1, 0, 0, 1, 0, 1 }, 0.5f, 0.17f },
                                  });
}

TEST (Overdrive, ShapesRectifiesAndWrapsOnlyOnce)
{
    // At full drive the input is multiplied by 4 pi. 0.375 becomes 1.5 pi, which wraps to -0.5 pi
    // and gives -1. An input of 1 becomes 4 pi and wraps only once, to 2 pi, where the curve gives
    // 8 - 16 = -8.
    expectCurve (FxType::overdrive, {
                                        { { 0, 0, 0, 1, 1 }, 0.01f, 0.0111f },
                                        { { 0, 0, 0, 1, 1 }, -1.0f, -1.0f },
                                        { { 1, 0, 0, 1, 1 }, -1.0f, 1.0f },
                                        { { 0, 1, 0, 1, 1 }, 0.125f, 1.0f },
                                        { { 0, 1, 0, 1, 1 }, 0.375f, -1.0f },
                                        { { 0, 1, 0, 1, 1 }, 1.0f, -8.0f },
                                        { { 0, 1, 0, 0, 0.5f }, 0.4f, 0.2f },
                                    });

    // Far beyond full scale the curve still holds: 1e10 is driven to 3.14159e9, wrapped by 2 pi and shaped to
    // 1.27324 * 3.14159e9 - 0.405285 * 3.14159e9^2 = -4.0e18, then normalised by 1 / (0.4 - 0.04).
    EXPECT_NEAR (EffectRig (FxType::overdrive, { 0, 0, 0, 1, 1 }).play (constant (256, 1.0e10f)).left.back()
                     / -1.1111e19,
                 1.0, 1.0e-4);

    const auto faint = noise (256, 0.9e-7f);
    EXPECT_EQ (EffectRig (FxType::overdrive, { 1, 1, 1, 1, 0 }).play (faint), faint);
}

TEST (LofiEffect, RoundsToStepsThatTheLfoWidens)
{
    // With the third control at full the steps are 0.45 wide: 0.22 is 0.49 steps and rounds to 0,
    // 0.23 is 0.51 and rounds to one step, and -1.0 is -2.2 and rounds to -0.9.
    expectCurve (FxType::lofi, {
                                   { { 0, 0, 0, 0, 1 }, 0.123f, 0.123f },
                                   { { 0, 0, 1, 0, 1 }, 0.22f, 0.0f },
                                   { { 0, 0, 1, 0, 1 }, 0.23f, 0.45f },
                                   { { 0, 0, 1, 0, 1 }, -1.0f, -0.9f },
                               });

    // Steps of 0.0001 at twice the level are far finer than a float's own there.
    EXPECT_NEAR (EffectRig (FxType::lofi, { 0, 0, 0, 0, 1 }).play (constant (256, 1.0e6f)).left.back(), 1.0e6, 1.0);

    const auto atHalfCycle = EffectRig (FxType::lofi, { 0.5f, 1, 0, 0, 1, 1 }).play (constant (33984, 0.25f));
    // 0.25 can only round to 0.405 if that is the width of a whole step. On the right the steps
    // are still fine enough to leave 0.25 as it is.
    EXPECT_NEAR (atHalfCycle.left.back(), 0.405, 0.003);
    EXPECT_NEAR (atHalfCycle.right.back(), 0.25, 0.001);
}

TEST (Distortions, DampWhereTheKnobSaysWhenItWasSetBeforeTheRate)
{
    // At 0.02 the curves are still almost straight, so 0.707 is the filter's loss at its corner.
    // The overdrive's own gain there is 1.11, as in its curve, where 0.01 gives 0.0111.
    const struct
    {
        FxType type;
        FxControls controls;
        double hz, passBandGain;
    } cases[] = {
        { FxType::clipper, { 1, 0, 0.5f, 0, 1 }, 3371, 1.0 },
        { FxType::overdrive, { 0, 0, 1, 1, 1 }, 100, 1.11 },
        { FxType::lofi, { 0, 0, 0, 0.5f, 1 }, 3371, 1.0 },
    };

    for (const auto& [type, controls, hz, passBandGain] : cases)
    {
        const auto heard = EffectRig (type, controls).play (sine (19200, hz, rate, 0.02f));
        EXPECT_NEAR (amplitudeAt (secondHalf (heard.left), hz, rate) / 0.02, 0.707 * passBandGain, 0.005);
    }
}

TEST (Distortions, KeepTheirSettingsAndNoneOfTheirSoundWhenTheSlotEmptiesThem)
{
    const std::pair<FxType, FxControls> cases[] = {
        { FxType::clipper, { 0.5f, 0.5f, 0.5f, 0.5f, 1 } },
        { FxType::clipper, { 0.2f, 0.7f, 1, 0, 0.6f, 1, 1 } },
        { FxType::lofi, { 0.5f, 0.5f, 0.5f, 0.5f, 1, 1 } },
        { FxType::lofi, { 0, 0, 0.2f, 1, 0.5f } },
        // The overdrive fully wet: its wet gain glides only through blocks that it does not pass by as silent, so at
        // another mix the twin, which passed them all by, would set out from a gain of its own.
        { FxType::overdrive, { 0.3f, 0.5f, 0.5f, 1, 1 } },
        { FxType::overdrive, { 1, 1, 0, 1, 0.5f } },
    };

    for (const auto& [type, controls] : cases)
        expectToKeepSettingsNotSound ({ type, controls });
}
} // namespace marvolen::test
