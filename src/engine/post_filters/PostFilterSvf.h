/*
 * Keeps the coefficients, output weights and states in one core that a fixed and a modulated path
 * share, so changing paths does not interrupt the filter's memory.
 */
#pragma once

#include "dsp/ModulatedCutoff.h"
#include "engine/post_filters/PostFilterProcBase.h"

namespace marvolen
{
/** A resonant state-variable filter with a modulated cutoff, morphing from low-pass through band-pass to high-pass. */
class PostFilterSvf final : public PostFilterProcBase
{
public:
    PostFilterSvf();

    void setSampleRate (float newSampleRate) override;
    void setParameter (ParamId id, float value) override;
    void process (StereoBlock block, const ModulationBlock& modulation) override;

private:
    /** The signal path of both channels. */
    struct SvfCore
    {
        void setMorph (float morph);
        void process (StereoBlock block, int start, int end);

        // The tangent that setCutoff() derives from cutoff and sample rate; it goes out of date
        // when either changes.
        float g = 0.0f;
        // Lower values resonate more; setParameter() keeps its target between 0.005 and 1.
        float damping = 1.0f;
        float lowMix = 1.0f, bandMix = 0.0f, highMix = 0.0f;
        Stereo s1 {}, s2 {};
    };

    void setCutoff (float hz);
    void processFixed (StereoBlock block);
    void processModulated (StereoBlock block, const ModulationSum& cutoffSum);

    SvfCore core;
    float sampleRate = defaultSampleRate;
    Ramp cutoffHz, damping, morph;
    ModulationAmounts cutoffAmounts;
    ModulatedCutoff sweep = ModulatedCutoff::forStateVariable();
    CutoffRefreshCountdown refreshes { ModulatedCutoff::refreshInterval - 1 };
    // Tells the first block without modulation to put the knob's cutoff back.
    bool wasModulated = false;
};
} // namespace marvolen
