#include "fx/EffectRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marvolen::test
{
namespace
{
Audio responseOf (const FxControls& controls, double seconds, float rate = 48000.0f)
{
    auto response = EffectRig (FxType::reverb, controls, rate).settle (0.05).play (impulse (int (seconds * rate)));
    response.left[0] = response.right[0] = 0.0f;
    return response;
}

double onsetSeconds (Samples samples, float rate)
{
    const auto first = std::ranges::find_if (samples, [] (float sample) { return std::abs (sample) > 1.0e-6f; });
    return static_cast<double> (first - samples.begin()) / rate;
}

/** How much the low end of the tail falls in a second. */
double decayDecibels (float decayKnob, float rate)
{
    EffectRig rig (FxType::reverb, { 0, decayKnob, 0, 1 }, rate);
    rig.settle (0.05).play (sine (int (0.1f * rate), 100.0, rate));

    const auto nextSecond = [&]
    {
        const auto tail = rig.play (silence (int (rate)));
        return std::hypot (rms (tail.left), rms (tail.right));
    };

    nextSecond();
    const double before = nextSecond();
    return decibels (before / nextSecond());
}
} // namespace

TEST (Reverb, EachSideStartsAfterThePreDelayAndItsFirstTankDelayAtEveryRate)
{
    for (const float rate : { 22050.0f, 44100.0f, 96000.0f })
        for (const auto& [knob, preDelay] : { std::pair { 0.0f, 0.001 }, std::pair { 1.0f, 0.5 } })
        {
            const auto response = responseOf ({ knob, 0.5f, 0.5f, 1 }, 0.7, rate);
            EXPECT_NEAR (onsetSeconds (response.left, rate), preDelay + 4453 / 44100.0, 0.0001) << rate;
            EXPECT_NEAR (onsetSeconds (response.right, rate), preDelay + 4217 / 44100.0, 0.0001) << rate;
        }
}

TEST (Reverb, KeepsItsPreDelayThroughAClear)
{
    // Nothing of the noise is left to come before the impulse's first arrival, which keeps its time.
    for (const float rate : { 44100.0f, 96000.0f })
        for (const auto& [knob, preDelay] : { std::pair { 0.0f, 0.001 }, std::pair { 1.0f, 0.5 } })
        {
            EffectRig rig (FxType::reverb, { knob, 1, 0.5f, 1 }, rate);
            rig.play (noise (int (1.5f * rate), 1.0f));
            rig->clearNow();
            auto response = rig.settle (0.05).play (impulse (int (0.7f * rate)));
            response.left[0] = response.right[0] = 0.0f;

            EXPECT_NEAR (onsetSeconds (response.left, rate), preDelay + 4453 / 44100.0, 0.0001) << rate;
            EXPECT_NEAR (onsetSeconds (response.right, rate), preDelay + 4217 / 44100.0, 0.0001) << rate;
        }
}

TEST (Reverb, BeforeAPreDelayIsSetTheInputIsHeldOneSample)
{
    // The shortest way through is the pre-delay and each side's first tank delay, of 4453 and 4217 samples.
    auto reverb = createEffect (FxType::reverb);
    reverb->prepareToPlay (44100.0f, 512);
    auto response = render (impulse (5000), 512, [&] (StereoBlock block) { reverb->processFx (block); });
    response.left[0] = response.right[0] = 0.0f;

    EXPECT_EQ (onsetSeconds (response.left, 1.0f), 1 + 4453);
    EXPECT_EQ (onsetSeconds (response.right, 1.0f), 1 + 4217);
}

TEST (Reverb, TheFirstBlockGlidesFromTheGainOfANewEffectSampleBySample)
{
    // A new effect has a gain of 0.5, which a change of rate leaves alone: at mix 0.5 it stays, at mix 1 it glides.
    constexpr int blockSize = 4096;
    const auto firstBlock = [] (float mix) {
        return EffectRig (FxType::reverb, { 0, 0.5f, 0.5f, mix }, 16000.0f, blockSize).play (impulse (blockSize)).left;
    };

    const auto rising = firstBlock (1.0f), steady = firstBlock (0.5f);
    const auto gains = gainRamp (0.5f, 1.0f, blockSize);
    ASSERT_GT (peak (Samples (steady).subspan (1)), 1.0e-3f);

    for (int i = 1; i < blockSize; ++i)
        ASSERT_EQ (rising[i], 2.0f * steady[i] * gains[i]) << i;
}

TEST (Reverb, TheTailFallsByTheDecayGainFourTimesARoundTrip)
{
    constexpr double roundTripsASecond = 44100.0 / 21605.0;

    for (const float rate : { 22050.0f, 96000.0f })
        for (const auto& [knob, gain] : { std::pair { 0.5f, 0.81 }, std::pair { 1.0f, 0.98 } })
            EXPECT_NEAR (decayDecibels (knob, rate) / (-4.0 * decibels (gain) * roundTripsASecond), 1.0, 0.25) << rate;
}

TEST (Reverb, DampingDarkensTheTail)
{
    const auto treble = [] (float knob) {
        return amplitudeAt (Samples (responseOf ({ 0, 0.5f, knob, 1 }, 0.2).left), 8000.0, 48000.0);
    };

    EXPECT_NEAR (treble (1.0f) / treble (0.0f), 0.428, 0.03);
}

TEST (Reverb, IsTransparentAtMixZero)
{
    const auto input = noise (12000);
    EXPECT_EQ (EffectRig (FxType::reverb, { 0, 1, 0, 0 }).play (input), input);
}

TEST (Reverb, SoundsTheSameAtAnyBlockLength)
{
    // The first block glides from the gain of a new effect to the mix, and its length is the block's.
    const auto play = [] (int blockSize) {
        return EffectRig (FxType::reverb, { 0.3f, 0.8f, 0.5f, 1 }, 16000.0f, blockSize)
            .settle (0.01)
            .play (noise (24000));
    };

    for (const int blockSize : { 1, 7, 130, 4096 })
        EXPECT_EQ (maxDifference (play (blockSize), play (64)), 0.0f) << blockSize;
}
} // namespace marvolen::test
