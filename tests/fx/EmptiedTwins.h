#pragma once

#include "EffectRig.h"

#include <gtest/gtest.h>

namespace marvolen::test
{
/** Plays 50 ms of a tone at 1 kHz and then a second of silence: the tone brings out an envelope or a gain that
    followed the old signal, the silence a ring. */
inline Audio toneThenSilence (float sampleRate)
{
    auto audio = silence (static_cast<int> (1.05 * sampleRate));
    const auto tone = sine (static_cast<int> (0.05 * sampleRate), 1000.0, sampleRate, 0.5f);
    std::ranges::copy (tone.left, audio.left.begin());
    std::ranges::copy (tone.right, audio.right.begin());
    return audio;
}

/** Expects an effect to keep its settings and none of its sound, whichever way a slot empties it, at 44.1 and 192 kHz
    in blocks of 512 and of an odd size.

    A slot empties an effect with clearNow when it is switched off; when it leaves the effect for another type it
    resets it and calls clearNow, and it gives the effect all its controls again when it is selected again.

    One rig hears 1.5 s of noise at full scale where its twin hears silence; both are emptied and then play the same
    tone and silence, which must come out the same from the first sample. Once it is switched off, the rig that heard
    the noise must also play them as a new one with the same controls does, which has heard silence and was never
    emptied: the settings, ramps and LFOs go on as they were.
*/
inline void expectToKeepSettingsNotSound (FxType type, const FxControls& controls)
{
    for (const float sampleRate : { 44100.0f, 192000.0f })
        for (const int blockSize : { 512, 97 })
            for (const bool selectedAgain : { false, true })
            {
                SCOPED_TRACE (testing::Message()
                              << "effect " << static_cast<int> (type) << " at " << sampleRate << " Hz, blocks of "
                              << blockSize << (selectedAgain ? ", left and selected again" : ", switched off"));
                const int noiseSamples = static_cast<int> (1.5 * sampleRate);
                EffectRig heard (type, controls, sampleRate, blockSize);
                EffectRig twin (type, controls, sampleRate, blockSize);
                EffectRig untouched (type, controls, sampleRate, blockSize);
                heard.play (noise (noiseSamples, 1.0f));
                twin.play (silence (noiseSamples));
                untouched.play (silence (noiseSamples));

                for (auto* rig : { &heard, &twin })
                {
                    if (selectedAgain)
                        (*rig)->reset();

                    (*rig)->clearNow();

                    if (selectedAgain)
                        for (int index = 0; index < numFxControls; ++index)
                            (*rig)->setParameter (static_cast<FxControl> (index),
                                                  controls[static_cast<std::size_t> (index)]);
                }

                const auto output = heard.play (toneThenSilence (sampleRate));
                EXPECT_LE (maxDifference (output, twin.play (toneThenSilence (sampleRate))), 1.0e-6f);

                if (! selectedAgain)
                {
                    EXPECT_LE (maxDifference (output, untouched.play (toneThenSilence (sampleRate))), 1.0e-6f);
                }
            }
}
} // namespace marvolen::test
