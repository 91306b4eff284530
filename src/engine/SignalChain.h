#pragma once

#include "engine/InProc.h"
#include "engine/Transport.h"

namespace marvolen
{
/** Every stage of the plug-in, in the order in which a block passes them. */
class SignalChain
{
public:
    void prepare (float sampleRate, int blockSize) { inputStage.prepareToPlay (sampleRate, blockSize); }
    void parameterChanged (ParamId id, float value) { inputStage.parameterChanged (id, value); }

    void process (StereoBlock block, const Transport&)
    {
        inputStage.processSection (block, { { block.left, block.right }, { false, false } });
    }

private:
    Marvolen_InProc inputStage;
};
} // namespace marvolen
