#include "delay/parts/LinePair.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
TEST (LinePair, ReadsExactlyAsTwoPlainRingsDoAcrossWrapsAndClears)
{
    LinePair pair;
    pair.prepare (100.0f, 0.2f);
    ReadHeads heads;

    std::array<DelayRing, 2> rings;
    std::array<float, 2> states {};

    for (auto& ring : rings)
        ring.resize (64);

    const auto input = noise (3000);
    const auto wobble = noise (3000, 9.0f, 2);

    for (int i = 0; i < input.size(); ++i)
    {
        const Stereo delays { 11.0f + wobble.left[i], 11.0f + wobble.right[i] };
        const Stereo frame { input.left[i], input.right[i] };

        heads.moveTo (delays);
        const Stereo taps = pair.read (heads);
        pair.write (frame);

        for (const int side : { 0, 1 })
        {
            ASSERT_EQ (taps[side], allpassRead (rings[side], AllpassDelay (delays[side]), states[side])) << i;
            rings[side].write (frame[side]);
        }

        if (i % 97 == 96)
        {
            pair.clear();
            rings[0].clear();
            rings[1].clear();
        }
    }
}

TEST (LinePair, ReadsTwoFramesBackAtTheLeastAsAWholeDelayIsReadFromTheFrameBeforeIt)
{
    LinePair pair;
    pair.prepare (100.0f, 0.03f);
    const auto input = noise (40);

    // A whole frame, and less than one.
    for (const Lanes delays : { allLanes (1.0f), allLanes (0.25f), allLanes (0.0f) })
    {
        ReadHeads heads;
        heads.moveTo (delays);
        pair.clear();

        for (int i = 0; i < input.size(); ++i)
        {
            const Stereo taps = pair.read (heads);
            const Stereo twoBack = i < 2 ? Stereo {} : Stereo { input.left[i - 2], input.right[i - 2] };
            ASSERT_EQ (taps[0], twoBack[0]) << delays[0] << " at " << i;
            ASSERT_EQ (taps[1], twoBack[1]) << delays[0] << " at " << i;
            pair.write (Stereo { input.left[i], input.right[i] });
        }
    }
}
} // namespace marvolen::test
