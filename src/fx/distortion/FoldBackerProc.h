#pragma once

#include "fx/FxProcBase.h"
#include "fx/common/DryWetOutput.h"
#include "fx/common/GlidingOnePole.h"

namespace marvolen
{
/** The clipper: limits the biased signal at a threshold, or folds it back from there, and damps the highs. */
class ZuFxLib_FoldBackerProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_FoldBackerProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override { damping.reset(); }

private:
    void sampleRateChanged() override;

    bool folds = false;
    float biasSign = 1.0f;
    Ramp thresholdRamp, biasRamp;
    GlidingOnePole damping;
    DryWetOutput output;
};
} // namespace marvolen
