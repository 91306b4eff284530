#pragma once

#include "EffectRig.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
/** The two ways in which a slot empties an effect: switched off and on, or left for another type and selected again,
    when the slot resets it and sends its controls once more. */
enum class Emptying
{
    switchedOff,
    selectedAgain
};

/** How far an effect that heard 1.5 s of loud noise strays, once emptied, from a twin with the same controls that heard
    silence, over the silence that follows both. Nothing else that they hold depends on the signal, so an effect that
    forgets all it heard gives 0 from the first sample. */
inline float oldSignalHeard (FxType type, const FxControls& controls, float rate, int blockSize, Emptying emptying,
                             double silenceSeconds, float noiseLevel = 1.0f)
{
    EffectRig heard (type, controls, rate, blockSize);
    EffectRig twin (type, controls, rate, blockSize);
    const auto length = static_cast<int> (1.5f * rate);
    heard.play (noise (length, noiseLevel));
    twin.play (silence (length));

    for (auto* rig : { &heard, &twin })
    {
        if (emptying == Emptying::selectedAgain)
            (*rig)->reset();

        (*rig)->clearNow();

        if (emptying == Emptying::selectedAgain)
            for (int index = 0; index < numFxControls; ++index)
                (*rig)->setParameter (static_cast<FxControl> (index), controls[static_cast<std::size_t> (index)]);
    }

    const auto after = silence (static_cast<int> (silenceSeconds * rate));
    return maxDifference (heard.play (after), twin.play (after));
}

/** One effect and controls that reach each of its memories, and how long the longest of them can last. */
struct MemoryCase
{
    FxType type;
    FxControls controls;
    double silenceSeconds;
};

/** oldSignalHeard within 1e-6 both ways, at a low rate and a high one, in blocks of 512 and of an odd size. */
inline void expectNothingOfTheOldSignal (const MemoryCase& memory)
{
    for (const float rate : { 44100.0f, 192000.0f })
        for (const int blockSize : { 512, 317 })
            for (const auto emptying : { Emptying::switchedOff, Emptying::selectedAgain })
                EXPECT_LT (
                    oldSignalHeard (memory.type, memory.controls, rate, blockSize, emptying, memory.silenceSeconds),
                    1.0e-6f)
                    << "type " << static_cast<int> (memory.type) << ", " << rate << " Hz, blocks of " << blockSize
                    << (emptying == Emptying::switchedOff ? ", switched off" : ", selected again");
}
} // namespace marvolen::test
