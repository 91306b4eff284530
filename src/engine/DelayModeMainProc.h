#pragma once

#include "delay/DualDelayUnit.h"
#include "delay/FormantDelayUnit.h"
#include "delay/LofiDelayUnit.h"
#include "delay/MTapDelayUnit.h"
#include "delay/PmDelayUnit.h"
#include "delay/SimpleDelayUnit.h"
#include "engine/FxProcessorBase.h"

namespace marvolen
{
/** The delay section: the selected one of the six modes, then gain, pan and output level. The pan can also go first. */
class Marvolen_DelayModeMainProc final : public ZuFxProcessorBase
{
public:
    Marvolen_DelayModeMainProc();

    void parameterChanged (ParamId id, float value) override;

    /** Can be called for every block: only a new tempo above 0 has any effect. */
    void setBpm (float newBpm);

    void processSection (StereoBlock block, const ModulationBlock& modulation);

    /** Silences the echoes at once. */
    void clearCurrentMode();

private:
    void sampleRateChanged() override;
    Marvolen_DelayModeBase& unit (int mode);
    void selectMode (int mode);
    void routeToUnits (ParamId id, float value);

    ZuSimpleDelayUnit simpleUnit;
    ZuDualDelayUnit dualUnit;
    ZuMTapDelayUnit multiTapUnit;
    ZuLofiDelayUnit lofiUnit;
    ZuFormantDelayUnit formantUnit;
    ZuPmDelayUnit3 pmUnit;

    int currentMode = 0;
    float bpm = defaultBpm;

    bool panBeforeUnit = false;
    Ramp gain, pan, outputLevel;
    ModulationAmounts panAmounts, outputAmounts;
};
} // namespace marvolen
