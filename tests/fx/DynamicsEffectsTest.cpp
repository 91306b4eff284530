#include "EffectRig.h"
#include "EmptiedTwins.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marvolen::test
{
namespace
{
constexpr float rate = EffectRig::defaultRate;

constexpr float minusThirtyDb = 30.0f / 66.0f;

int samplesIn (double milliseconds, float sampleRate = rate)
{
    return static_cast<int> (milliseconds * sampleRate / 1000);
}
} // namespace

TEST (Compressor, ReducesEachChannelByItsRatioAboveTheThreshold)
{
    const struct
    {
        float ratioKnob, gainKnob;
        double ratio, makeUpDb;
    } cases[] = { { 0, 0, 1, 0 }, { 0.5f, 0, 2.66, 0 }, { 1, 1, 55.93, 16 } };

    for (const auto& [ratioKnob, gainKnob, ratio, makeUpDb] : cases)
    {
        auto input = constant (2000, 0.5f);
        std::ranges::fill (input.right, 0.03f);

        const auto heard = EffectRig (FxType::compressor, { minusThirtyDb, ratioKnob, 0, 0, gainKnob }).play (input);
        EXPECT_NEAR (decibels (heard.left.back()), -30 + 23.98 / ratio + makeUpDb, 0.02);
        EXPECT_NEAR (decibels (heard.right.back() / 0.03), makeUpDb, 0.001);
    }
}

TEST (Compressor, AttackAndReleaseTakeTheirTimesAtAnyRate)
{
    for (const float sampleRate : { 8000.0f, 96000.0f })
    {
        // Six decibels over the threshold at the highest ratio: the gain heads for 0.507.
        EffectRig rig (FxType::compressor, { minusThirtyDb, 1, 1, 1, 0 }, sampleRate);
        const auto gainAfter = [&] (double milliseconds, float level)
        { return rig.play (constant (samplesIn (milliseconds, sampleRate), level)).left.back() / level; };

        EXPECT_NEAR (gainAfter (50, 0.0631f), 0.5074 + 0.4926 * 0.1, 0.002);
        EXPECT_NEAR (gainAfter (500, 0.0631f), 0.5074, 0.002);

        // The detector takes 38 ms to fall to the threshold, which holds the release back by about half of that.
        EXPECT_NEAR (gainAfter (520, 0.0001f), 1 - 0.4926 * 0.1, 0.002);
    }
}

TEST (Gate, OpensHoldsAndClosesInItsTimesAtAnyRate)
{
    const struct
    {
        double milliseconds;
        float level, gain;
    } steps[] = {
        { 20, 0.015f, 0 },     // the channels add up to just under the threshold
        { 1, 0.017f, 0.002f }, // the attack takes 500 ms
        { 249, 0.001f, 0.5f }, // and goes on without the trigger
        { 259, 0.001f, 1 },    // the hold takes 10 ms
        { 6, 0.001f, 0.5f },   // as does the release
        { 50, 0.017f, 0.6f },  // a new attack starts from there
        { 230, 0.001f, 0 },
    };

    for (const float sampleRate : { 8000.0f, 32000.0f })
    {
        EffectRig rig (FxType::gate, { minusThirtyDb, 1, 0, 0, 1 }, sampleRate);

        for (const auto& [milliseconds, level, gain] : steps)
            EXPECT_NEAR (rig.play (constant (samplesIn (milliseconds, sampleRate), level)).right.back() / level, gain,
                         0.03)
                << milliseconds;
    }
}

TEST (EnvelopeShaper, BoostsOrCutsAttackAndTailAndOtherwiseOnlySaturates)
{
    // A note of 0.1 on both sides that drops to 0.01: the followers see 0.2, and then decay from it.
    const struct
    {
        FxControls controls;
        double attackGain, tailGain;
    } cases[] = {
        { { 0, 0, 0, 1 }, 1, 1 },
        { { 1, 0, 0, 1 }, 1.194, 1 },
        { { 1, 0, 0, 1, 0, 0, 1 }, 0.806, 1 },
        { { 0, 1, 0, 1 }, 1, 1.146 },
        { { 0, 1, 0, 1, 0, 0, 0, 1 }, 1, 0.854 },
    };

    for (const auto& [controls, attackGain, tailGain] : cases)
    {
        EffectRig rig (FxType::envelopeShaper, controls);
        EXPECT_NEAR (rig.play (constant (7000, 0.1f)).left[300], std::tanh (0.1 * attackGain), 0.0005);
        EXPECT_NEAR (rig.play (constant (6000, 0.01f)).left.back() / 0.01, tailGain, 0.015);
    }
}

TEST (EnvelopeShaper, GivesItsLimitOnHugeInput)
{
    EXPECT_NEAR (EffectRig (FxType::envelopeShaper, { 1, 1, 0, 1 }).play (constant (64, 1.0e12f)).left.back(), 1.0,
                 0.01);
}

TEST (DynamicsEffects, KeepTheirSettingsAndNoneOfTheirSoundWhenTheSlotEmptiesThem)
{
    // Long and short releases; the envelope shaper boosting and cutting.
    const std::pair<FxType, FxControls> cases[] = {
        { FxType::compressor, { minusThirtyDb, 1, 0, 1, 0.5f } },
        { FxType::compressor, { 0.8f, 0.5f, 0.5f, 0, 0 } },
        { FxType::envelopeShaper, { 1, 1, 0.5f, 1 } },
        { FxType::envelopeShaper, { 1, 1, 0, 0.6f, 0, 0, 1, 1 } },
        { FxType::gate, { 0.5f, 0.3f, 1, 0.5f, 1 } },
        { FxType::gate, { minusThirtyDb, 0, 0, 0, 0.7f } },
    };

    for (const auto& [type, controls] : cases)
        expectToKeepSettingsNotSound ({ type, controls });
}
} // namespace marvolen::test
