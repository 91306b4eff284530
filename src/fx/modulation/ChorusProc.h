#pragma once

#include "fx/common/ModulatedEffect.h"
#include "fx/modulation/SweptDelayLine.h"

namespace marvolen
{
/** A darkened copy of the input, swept from 7 ms up to 22 ms behind it, with a little feedback. */
class ZuFxLib_ChorusProc final : public ModulatedEffect
{
public:
    ZuFxLib_ChorusProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override;

private:
    void prepareOwnState (float rate) override;

    Ramp depthRamp, feedbackRamp;
    OnePoleLowpass inputHighCut { 8000.0f };
    OnePoleHighpass feedbackLowCut { 60.0f };
    SweptDelayLine line;
    Stereo heldDelay {};
    int samplesUntilRefresh = 0;
};
} // namespace marvolen
