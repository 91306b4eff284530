#pragma once

#include "dsp/FormantBandpass.h"
#include "dsp/Modulation.h"

namespace marvolen
{
/** Shapes one channel into one of five vowels, with three band-passes that glide to the vowel's formants. */
class VowelFilter
{
public:
    VowelFilter();

    /** The formants rise from 0 Hz again. */
    void setSampleRate (float sampleRate);

    /** Ends the ringing; the vowel and its glide carry on. */
    void reset() { bands.reset(); }

    /** Takes the parameter's 0 to 4, which counts the vowels backwards. */
    void setVowel (float value);
    void setModDepth (float depth, int slot) { modDepths.setTarget (slot, depth); }
    void setSmoothing (float knob);

    /** Chooses the vowel for a whole block, from its last modulation sample. */
    void beginBlock (const ModulationBlock& modulation, int numSamples);

    float process (float input)
    {
        const Lanes hz = glide.lowpass (formantsHz);

        if (--refreshCountdown <= 0)
        {
            refreshCountdown = refreshInterval;
            bands.setFrequency (hz);
        }

        const Lanes formants = bandLevels * bands.process (allLanes (input));
        return 4.0f * (formants[0] + formants[1] + formants[2]);
    }

private:
    static constexpr int refreshInterval = 16;

    /** -1, -5 and -28 dB. */
    static constexpr Lanes bandLevels { 0.8912509f, 0.5623413f, 0.03981072f };

    int baseVowel = 0;
    ModulationAmounts modDepths;

    Lanes formantsHz {};
    OnePole<Lanes> glide { 0.5f };
    FxLib_FormantBandpass<Lanes> bands;
    int refreshCountdown = 0;
};
} // namespace marvolen
