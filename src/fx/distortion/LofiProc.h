#pragma once

#include "fx/common/GlidingOnePole.h"
#include "fx/common/ModulatedEffect.h"

namespace marvolen
{
/** Rounds the signal to coarse steps, which the LFO widens from block to block, and damps the highs. */
class ZuFxLib_LofiProc final : public ModulatedEffect
{
public:
    ZuFxLib_LofiProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override { damping.reset(); }

private:
    void prepareOwnState (float rate) override;

    Ramp depthRamp, amountRamp;
    Stereo modulation {}; // as the last block left it
    GlidingOnePole damping;
};
} // namespace marvolen
