#pragma once

#include "fx/common/ModulatedEffect.h"
#include "fx/modulation/SweptDelayLine.h"

namespace marvolen
{
/** A ringing feedback comb of 3 to 30 ms, which the LFO sweeps upwards from a tenth of that time. */
class ZuFxLib_CombProc final : public ModulatedEffect
{
public:
    ZuFxLib_CombProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override;

private:
    void prepareOwnState (float rate) override;

    Ramp depthRamp, delaySecondsRamp, feedbackRamp;
    OnePoleLowpass loopHighCut { 8000.0f };
    OnePoleHighpass loopLowCut { 80.0f };
    SweptDelayLine line;
};
} // namespace marvolen
