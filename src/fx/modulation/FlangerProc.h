#pragma once

#include "fx/common/ModulatedEffect.h"
#include "fx/modulation/SweptDelayLine.h"

namespace marvolen
{
/** A delay with strong feedback that is swept over 7 ms, upwards from a point between 10 ms and 2 ms. */
class ZuFxLib_FlangerProc final : public ModulatedEffect
{
public:
    ZuFxLib_FlangerProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override;

private:
    void prepareOwnState (float rate) override;

    Ramp modulationRamp, feedbackRamp;
    OnePoleHighpass feedbackLowCut { 80.0f };
    SweptDelayLine line;
};
} // namespace marvolen
