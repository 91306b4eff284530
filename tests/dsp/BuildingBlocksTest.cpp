/*
 * Checks the small DSP blocks one at a time, largely against exact float results, so that even a
 * changed order of arithmetic can fail a test.
 */
#include "dsp/DelayRing.h"
#include "dsp/Ramp.h"
#include "dsp/Saturators.h"
#include "dsp/TempoDivisions.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marvolen::test
{
TEST (Ramp, SumsItsStepsAndLandsExactlyOnTheTargetWithTheLast)
{
    Ramp ramp;
    ramp.setTarget (1.0f);
    // Prepared after its first target, the ramp rests at 1 and takes 0.0005 × 44100 = 22.05, so
    // 22, steps to the next one.
    ramp.prepare (44100.0, 0.0005);
    ramp.setTarget (0.0f);

    // 22 steps of -1/22: their sum ends just beside 0, so the last step must not be one of them.
    const float step = -1.0f / 22.0f;
    float sum = 1.0f;

    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ (ramp.next(), sum += step) << i;

    EXPECT_NE (sum + step, 0.0f);
    EXPECT_EQ (ramp.next(), 0.0f);
    EXPECT_FALSE (ramp.isMoving());
    EXPECT_EQ (ramp.next(), 0.0f);

    // The next glide starts from the target itself.
    ramp.setTarget (1.0f);
    EXPECT_EQ (ramp.next(), 1.0f / 22.0f);
}

TEST (DelayRing, RemembersItsLengthAndForgetsEverythingOnAClear)
{
    DelayRing ring;
    // This also shows that the counter sees allocations, without which an expected count of zero
    // would prove nothing.
    EXPECT_GT (countAllocations ([&] { ring.resize (5); }), 0);

    for (int sample = 1; sample <= 13; ++sample)
        ring.write (static_cast<float> (sample));

    // Thirteen writes outrun the length of five: delay 1 reads 13, delay 5 reads 9, and delays
    // outside 1 to 5 read 0.
    for (int delay = -2; delay <= 8; ++delay)
        EXPECT_EQ (ring.read (delay), delay >= 1 && delay <= 5 ? 14 - delay : 0) << delay;

    ring.clear();
    ring.write (99.0f);

    for (int delay = 0; delay <= 6; ++delay)
        EXPECT_EQ (ring.read (delay), delay == 1 ? 99 : 0) << delay;
}

TEST (Saturators, FollowTanhAndGiveTheirLimitOnHugeInput)
{
    for (const float x : { -3.0f, -0.1f, 0.5f, 2.0f })
    {
        EXPECT_NEAR (padeTanh (x), std::tanh (x), 1.0e-5);
        EXPECT_NEAR (rationalSaturate (x), std::tanh (x), 1.0e-3);
        EXPECT_EQ (padeTanh (allLanes (x))[1], padeTanh (x));
    }

    for (const float x : { 5.0e7f, 3.0e38f, INFINITY })
    {
        EXPECT_EQ (padeTanh (-x), -1.0f);
        EXPECT_NEAR (rationalSaturate (x), 1.008f, 1.0e-3);
        EXPECT_NEAR (FxLib_softSaturate (x), 0.0f, 1.0e-6);
    }

    // The square comes first: 0.28 times it is one unit in the last place away from 0.28 x, times x.
    EXPECT_EQ (FxLib_softSaturate (0x1.a5e356p-2f), 0x1.92bf04p-2f);
    EXPECT_EQ (FxLib_softSaturate (allLanes (0x1.256042p-1f))[0], 0x1.0cad1p-1f);
}

TEST (TempoDivisions, AKnobPicksTheNoteValueAtOrAboveIt)
{
    EXPECT_EQ (tempoDivisionSeconds (0.0f, 120.0f), 0.015625f);
    EXPECT_EQ (tempoDivisionSeconds (0.5f, 120.0f), 0.1875f);
    // Neighbouring floats on either side of a switch: the first is 20/21 rounded and still gives a
    // dotted half note, the next gives a whole note.
    EXPECT_EQ (tempoDivisionSeconds (0.95238096f, 120.0f), 1.5f);
    EXPECT_EQ (tempoDivisionSeconds (0.952381f, 120.0f), 2.0f);
    // A whole note lasts 4 s at 60 bpm. The triplet factor is 0.666, since 2/3 would give 2.6667
    // and fail.
    EXPECT_FLOAT_EQ (tempoDivisionSeconds (0.88f, 60.0f), 2.664f);
}
} // namespace marvolen::test
