#pragma once

#include "delay/SampleRateReducer.h"
#include "dsp/Modulation.h"
#include "dsp/OnePole.h"

namespace marvolen
{
/** Sample-and-hold and a quantiser. Both work on the signal divided by its envelope, so quiet echoes are coarse too;
    each frame is multiplied back by the envelope that divided it, so the stage itself adds no gain. */
class LofiProcessor
{
public:
    LofiProcessor();

    void setSampleRate (float newSampleRate);

    /** Drops the held frame; the envelope and the hold phase carry on. */
    void reset() { reducer.reset(); }

    void setBitDepth (float knob);
    void setDownSample (float knob);
    void setBitModDepth (float depth, int slot) { bitModDepths.setTarget (slot, depth); }
    void setResampleModDepth (float depth, int slot) { resampleModDepths.setTarget (slot, depth); }

    void process (StereoBlock block, const ModulationBlock& modulation);

private:
    float sampleRate = defaultSampleRate;

    /** Both run from 0 to 1: the finest grid is at a bitDepth of 1, the longest hold at a holdAmount of 1. */
    float bitDepth = 1.0f;
    float holdAmount = 0.0f;
    ModulationAmounts bitModDepths, resampleModDepths;

    OnePole<Stereo> envelopeFilter { 16.0f };
    Stereo envelope = allLanes (1.0f);
    ZuSampleRateReducer reducer;
};
} // namespace marvolen
