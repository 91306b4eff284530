#pragma once

#include "dsp/Preparable.h"
#include "params/ParamId.h"

namespace marvolen
{
/** A stage of the engine. */
class ZuFxProcessorBase : public Preparable
{
public:
    /** Takes a plain value. Every stage is offered every change and ignores those that are not its own. */
    virtual void parameterChanged (ParamId id, float value) = 0;
};
} // namespace marvolen
