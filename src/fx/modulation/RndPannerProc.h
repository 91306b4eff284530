#pragma once

#include "fx/FxProcBase.h"
#include "fx/common/DryWetOutput.h"

#include <random>

namespace marvolen
{
/** Moves the signal to a new random place in the stereo image once a cycle, at the start of a block. */
class ZuFxLib_RndPannerProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_RndPannerProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;

    /** Nothing to forget: the place follows the clock and the draws alone. */
    void clearNow() override {}

private:
    void sampleRateChanged() override;
    void choosePosition();

    float rateHz = 0.0f;
    float range = 0.5f;
    float phase = 0.0f;
    std::minstd_rand random;
    Ramp leftGain, rightGain;
    DryWetOutput output;
};
} // namespace marvolen
