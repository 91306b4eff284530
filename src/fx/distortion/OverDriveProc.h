#pragma once

#include "fx/FxProcBase.h"
#include "fx/common/DryWetOutput.h"
#include "fx/common/GlidingOnePole.h"

namespace marvolen
{
/** Drives the partly rectified signal into a sine-shaped curve, and damps the highs. */
class ZuFxLib_OverDriveProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_OverDriveProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override { damping.reset(); }

private:
    void sampleRateChanged() override;

    Ramp rectificationRamp, driveRamp, volumeRamp;
    GlidingOnePole damping;
    DryWetOutput output;
};
} // namespace marvolen
