#include "delay/LofiDelayUnit.h"

namespace marvolen
{
namespace
{
constexpr float offsetDipGain = 0.83f;

float lofiDepth (float knob)
{
    return bipolarPowerCurve (knob, 0.7f);
}
} // namespace

void ZuLofiDelayUnit::sampleRateChanged()
{
    ZuSimpleDelayUnit::sampleRateChanged();
    lofiStage.setSampleRate (getSampleRate());
}

void ZuLofiDelayUnit::reset()
{
    ZuSimpleDelayUnit::reset();
    lofiStage.reset();
}

void ZuLofiDelayUnit::setParameter (int number, float value)
{
    switch (number)
    {
        // Both lines always have the same time here; only the dip of an offset change is left.
        case timeOffset: return dipFeedback (offsetDipGain);

        // The bit depth falls as the knob rises, so its modulation is turned round too.
        case bitReduction: return lofiStage.setBitDepth (value);
        case bitMod1:
        case bitMod2: return lofiStage.setBitModDepth (lofiDepth (1.0f - value), number - bitMod1);

        case downSample: return lofiStage.setDownSample (value);
        case downSampleMod1:
        case downSampleMod2: return lofiStage.setResampleModDepth (lofiDepth (value), number - downSampleMod1);

        case lofiPost: lofiPre = ! isOn (value); return;

        default: return ZuSimpleDelayUnit::setParameter (number, value);
    }
}

void ZuLofiDelayUnit::process (StereoBlock block, const ModulationBlock& modulation)
{
    if (lofiPre)
        lofiStage.process (block, modulation);

    playLines (block, modulation, TimeRatio {});

    if (! lofiPre)
        lofiStage.process (block, modulation);
}
} // namespace marvolen
