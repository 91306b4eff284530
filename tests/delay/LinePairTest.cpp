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
    const auto wobble = noise (3000, 9.5f, 2);

    for (int i = 0; i < input.size(); ++i)
    {
        const Stereo delays { 10.5f + wobble.left[i], 10.5f + wobble.right[i] };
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
} // namespace marvolen::test
