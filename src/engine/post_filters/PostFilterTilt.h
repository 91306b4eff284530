#pragma once

#include "engine/post_filters/PostFilterProcBase.h"

namespace marvolen
{
/** Lifts one side of a crossover and lowers the other; the output is the mean of that and the input. */
class PostFilterTilt final : public PostFilterProcBase
{
public:
    PostFilterTilt();

    void setSampleRate (float newSampleRate) override;
    void setParameter (ParamId id, float value) override;
    void process (StereoBlock block, const ModulationBlock&) override;

private:
    /** The signal path of both channels. */
    struct TiltCore
    {
        void setCrossover (float hz, float sampleRate);
        void setTilt (float knob);
        Stereo process (Stereo input);

        float a0 = 0.0f, b1 = 0.0f;
        float lowGain = 1.0f, highGain = 1.0f;
        Stereo lowpass {};
    };

    TiltCore core;
    float sampleRate = defaultSampleRate;
    Ramp crossoverHz, tilt;
};
} // namespace marvolen
