#pragma once

#include "dsp/Modulation.h"
#include "params/ParamId.h"

namespace marvolen
{
/** One type of post filter. It is born ready for the default rate, and its glides move only while it plays. */
class PostFilterProcBase
{
public:
    virtual ~PostFilterProcBase() = default;

    /** Ends every glide at its target. */
    virtual void setSampleRate (float sampleRate) = 0;

    /** Ignores the parameters of others. */
    virtual void setParameter (ParamId id, float value) = 0;

    virtual void process (StereoBlock block, const ModulationBlock& modulation) = 0;
};
} // namespace marvolen
