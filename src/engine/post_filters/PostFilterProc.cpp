/*
 * Passes settings to all filter types but audio only to the chosen one; while switched off, it
 * leaves the block as it is.
 */
#include "engine/post_filters/PostFilterProc.h"

#include "dsp/Curves.h"

namespace marvolen
{
void Marvolen_PostFilterProc::sampleRateChanged()
{
    for (auto* unit : units())
        unit->setSampleRate (getSampleRate());
}

void Marvolen_PostFilterProc::parameterChanged (ParamId id, float value)
{
    if (id == "postfilter_onoff"_id)
        on = isOn (value);
    else if (id == "postfilter_filtertype"_id)
        filterType = static_cast<std::size_t> (value);
    else
        for (auto* unit : units())
            unit->setParameter (id, value);
}

void Marvolen_PostFilterProc::processSection (StereoBlock block, const ModulationBlock& modulation)
{
    // The type is used as an index without a check, so its parameter must stay within 0 to 3.
    if (on)
        units()[filterType]->process (block, modulation);
}
} // namespace marvolen
