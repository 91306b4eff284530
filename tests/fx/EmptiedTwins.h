#pragma once

#include "EffectRig.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace marvolen::test
{
/** The ways in which a slot empties its effect. Switched off, it clears it. Leaving it for another, it resets it, and
    gives it all its controls again when it is selected again. Before a preset load it asks its delay effect for a
    clear. */
enum class Emptying
{
    switchedOff,
    leftAndSelectedAgain,
    requestedBeforeAPreset
};

inline const char* nameOf (Emptying way)
{
    constexpr std::array names { "switched off", "left and selected again", "cleared before a preset" };
    return names[static_cast<std::size_t> (way)];
}

inline void empty (EffectRig& rig, Emptying way, const FxControls& controls)
{
    if (way == Emptying::requestedBeforeAPreset)
        return rig->requestClear();

    if (way == Emptying::switchedOff)
        return rig->clearNow();

    rig->reset();

    for (int index = 0; index < numFxControls; ++index)
        rig->setParameter (static_cast<FxControl> (index), controls[static_cast<std::size_t> (index)]);
}

/** 50 ms of a tone at 1 kHz, then silence: the tone brings out an envelope or a gain that followed the old signal,
    the silence a ring. */
inline Audio toneThenSilence (float sampleRate, double silenceSeconds)
{
    auto audio = silence (static_cast<int> ((0.05 + silenceSeconds) * sampleRate));
    const auto tone = sine (static_cast<int> (0.05 * sampleRate), 1000.0, sampleRate, 0.5f);
    std::ranges::copy (tone.left, audio.left.begin());
    std::ranges::copy (tone.right, audio.right.begin());
    return audio;
}

/** One effect, controls that reach each of its memories, and how long the longest of them can last. */
struct MemoryCase
{
    FxType type;
    FxControls controls;
    double silenceSeconds = 1.0;

    // No two random pans move alike, so one hears silence alone after the clear.
    bool drawsAtRandom = false;

    // Not where gains move only in blocks whose sound is heard, as an echo's do, or where the clear starts anew what a
    // new instance has long passed, such as a reverse delay's segment.
    bool soundsAsANewOne = true;
};

/** Expects an effect to keep its settings and none of its sound, whichever way a slot empties it, at 44.1 and 192 kHz
    in blocks of 512 and of an odd size.

    Both rigs hear a tone, so that gains which move only while there is sound have arrived; then one hears 1.5 s of
    noise at full scale where its twin hears silence. Both are emptied and play the same tone and silence, which must
    come out the same from the first sample: nothing else that they hold depends on the signal. Switched off, the rig
    that heard the noise must also play them as a new one with the same controls does, which has heard silence alone
    and was never emptied: the settings, ramps and LFOs go on as they were.
*/
inline void expectToKeepSettingsNotSound (const MemoryCase& memory,
                                          std::initializer_list<Emptying> ways = { Emptying::switchedOff,
                                                                                   Emptying::leftAndSelectedAgain })
{
    const auto& [type, controls, silenceSeconds, drawsAtRandom, soundsAsANewOne] = memory;

    for (const float sampleRate : { 44100.0f, 192000.0f })
        for (const int blockSize : { 512, 97 })
            for (const auto way : ways)
            {
                SCOPED_TRACE (testing::Message() << "effect " << static_cast<int> (type) << " at " << sampleRate
                                                 << " Hz, blocks of " << blockSize << ", " << nameOf (way));
                const int noiseSamples = static_cast<int> (1.5 * sampleRate);
                const auto prelude = toneThenSilence (sampleRate, 0.25);
                EffectRig heard (type, controls, sampleRate, blockSize);
                EffectRig twin (type, controls, sampleRate, blockSize);
                EffectRig untouched (type, controls, sampleRate, blockSize);
                heard.play (prelude);
                twin.play (prelude);
                untouched.play (silence (prelude.size()));
                heard.play (noise (noiseSamples, 1.0f));
                twin.play (silence (noiseSamples));
                untouched.play (silence (noiseSamples));
                empty (heard, way, controls);
                empty (twin, way, controls);

                const auto afterwards = drawsAtRandom ? silence (static_cast<int> (silenceSeconds * sampleRate))
                                                      : toneThenSilence (sampleRate, silenceSeconds);
                const auto output = heard.play (afterwards);
                EXPECT_LE (maxDifference (output, twin.play (afterwards)), 1.0e-6f);

                if (way == Emptying::switchedOff && soundsAsANewOne)
                {
                    EXPECT_LE (maxDifference (output, untouched.play (afterwards)), 1.0e-6f);
                }
            }
}
} // namespace marvolen::test
