#pragma once

#include "fx/FxProcBase.h"
#include "fx/common/DryWetOutput.h"
#include "fx/common/LfoPhasor.h"

namespace marvolen
{
/** Multiplies by a carrier of 10 to 1000 Hz, a sine that can be bent towards a square. Width inverts the right one. */
class ZuFxLib_RingModProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_RingModProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;

    /** Nothing to forget: the carrier follows its own phase alone. */
    void clearNow() override {}

private:
    void sampleRateChanged() override;
    void prepareRamps();

    FxLib_LfoPhasor carrierPhase;
    Ramp frequencyRamp, squarenessRamp;
    DryWetOutput output { DryWetOutput::halfWet };
};
} // namespace marvolen
