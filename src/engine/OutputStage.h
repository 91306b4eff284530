#pragma once

#include "dsp/Modulation.h"
#include "engine/FxProcessorBase.h"
#include "engine/dynamics/DuckerUnit.h"
#include "engine/dynamics/Limiter.h"

namespace marvolen
{
/** Where the two paths meet: the ducker, the dry and wet levels, their sum and the limiter. */
class OutputStage final : public ZuFxProcessorBase
{
public:
    OutputStage();

    void parameterChanged (ParamId id, float value) override;

    /** Leaves the plug-in's output in wet. Dry comes as a copy of the input, and is used up. */
    void processSection (StereoBlock wet, StereoBlock dry, const ModulationBlock& modulation);

private:
    struct Level
    {
        void apply (StereoBlock block, const ModulationBlock& modulation);

        Ramp gain;
        ModulationAmounts amounts;
    };

    void sampleRateChanged() override;

    Level dryLevel, wetLevel;
    DuckerUnit ducker;
    Limiter2 limiter;
    bool duckerOn = false;
    bool duckerKeyFromInput = false;
    bool limiterOn = false;
};
} // namespace marvolen
