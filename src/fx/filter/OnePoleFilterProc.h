#pragma once

#include "fx/FxProcBase.h"
#include "fx/common/GlidingOnePole.h"

namespace marvolen
{
/** A low cut and a high cut of 6 dB an octave, then gain and volume. */
class ZuFxLib_OnePoleFilterProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_OnePoleFilterProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override;

private:
    void sampleRateChanged() override;
    void aimAtDefaults();

    GlidingOnePole lowCut, highCut;
    Ramp gainRamp, volumeRamp;
};
} // namespace marvolen
