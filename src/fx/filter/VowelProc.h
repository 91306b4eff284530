#pragma once

#include "dsp/FormantBandpass.h"
#include "fx/common/LfoWavetable.h"
#include "fx/common/ModulatedEffect.h"

namespace marvolen
{
/** Three band-passes at the formants of one of five vowels. The LFO steps through the vowels, block by block. */
class ZuFxLib_VowelProc final : public ModulatedEffect
{
public:
    ZuFxLib_VowelProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override;

private:
    /** One channel's formants, each in its own lane. */
    struct Voice
    {
        void prepare (float rate);

        /** Takes this block's step towards a vowel: tunes the bands and gives their levels. */
        Lanes glideTowards (int vowelIndex);

        std::array<Ramp, 3> frequencies, levels;
        FxLib_FormantBandpass<Lanes> bands;
    };

    void prepareOwnState (float rate) override;

    int baseVowel = 0;
    Ramp depthRamp;
    FxLib_LfoWavetable lfoShape;
    Voice leftVoice, rightVoice;
};
} // namespace marvolen
