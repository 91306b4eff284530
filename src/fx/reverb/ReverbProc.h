#pragma once

#include "fx/FxProcBase.h"
#include "fx/reverb/ReverbInput.h"
#include "fx/reverb/ReverbTank.h"

namespace marvolen
{
/** A plate reverb that is fed in mono and added to the signal. Knobs: pre-delay, decay, damping, mix. */
class ZuFxLib_ReverbProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_ReverbProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override
    {
        input.clear();
        tank.clear();
    }

private:
    void sampleRateChanged() override;
    void processRun (StereoBlock run, float& gain, float gainStep);

    FxLib_ReverbInput input;
    FxLib_ReverbTank tank;
    Ramp mix;
    float outputGain = 0.5f;
};
} // namespace marvolen
