#pragma once

#include "fx/common/ModulatedEffect.h"

namespace marvolen
{
/** Dips the level with a sine that can be flattened towards a square. Width makes the sides dip in turn: a pan. */
class ZuFxLib_TremoloPanProc final : public ModulatedEffect
{
public:
    ZuFxLib_TremoloPanProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;

    /** Nothing to forget: the level follows the LFO alone. */
    void clearNow() override {}

private:
    void prepareOwnState (float rate) override;

    Ramp depthRamp;
    float squareness = 1.0f;
};
} // namespace marvolen
