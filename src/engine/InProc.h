#pragma once

#include "dsp/ModulatedCutoff.h"
#include "dsp/Modulation.h"
#include "dsp/OnePole.h"
#include "engine/FxProcessorBase.h"

namespace marvolen
{
/** The first stage of the wet path: low cut, high cut, drive and level, each of which can be modulated. */
class Marvolen_InProc final : public ZuFxProcessorBase
{
public:
    Marvolen_InProc();

    void parameterChanged (ParamId id, float value) override;
    void processSection (StereoBlock block, const ModulationBlock& modulation);

private:
    void sampleRateChanged() override;
    void filterModulated (StereoBlock block, const ModulationSum& lowCutSum, const ModulationSum& highCutSum);
    void resetFilters();

    OnePoleHighpass lowCut;
    OnePoleLowpass highCut;
    ModulatedCutoff lowCutSweep = ModulatedCutoff::forHighpass();
    ModulatedCutoff highCutSweep = ModulatedCutoff::forLowpass();
    float lowCutCoefficient = 0.0f;
    float highCutCoefficient = 0.0f;
    CutoffRefreshCountdown refreshes;

    Ramp levelGain, driveGain;
    ModulationAmounts levelAmounts, driveAmounts, lowCutAmounts, highCutAmounts;
};
} // namespace marvolen
