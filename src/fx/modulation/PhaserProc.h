#pragma once

#include "dsp/OnePole.h"
#include "fx/common/ModulatedEffect.h"

namespace marvolen
{
/** Three swept first-order allpasses in series, with saturated feedback around them. */
class ZuFxLib_PhaserProc final : public ModulatedEffect
{
public:
    ZuFxLib_PhaserProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;

    /** Keeps the count towards the next retuning: it follows the LFO, not the signal. */
    void clearNow() override;

private:
    /** Turns the phase by a quarter cycle at its frequency. */
    struct FxLib_FirstOrderAllpass
    {
        void setFrequency (Stereo hz, float samplePeriod);

        /** Keeps the frequency and forgets the signal. */
        void setSamplePeriod (float samplePeriod);

        void clear() { lastInput = lastOutput = Stereo {}; }

        Stereo process (Stereo input);

        Stereo frequency = allLanes (60.0f);
        Stereo coefficient {}, lastInput {}, lastOutput {};
    };

    struct Loop
    {
        FxLib_FirstOrderAllpass low, middle, high;
        OnePoleHighpass feedbackLowCut { 100.0f };
        Stereo fedBack {};
        int samplesUntilRefresh = 0;
    };

    void prepareOwnState (float rate) override;

    Ramp depthRamp, feedbackRamp;
    Loop state;
};
} // namespace marvolen
