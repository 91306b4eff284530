#pragma once

#include "dsp/OnePole.h"
#include "engine/post_filters/PostFilterProcBase.h"

namespace marvolen
{
/** A low cut and a high cut of 6 dB an octave. */
class PostFilterHpLpUnit final : public PostFilterProcBase
{
public:
    PostFilterHpLpUnit();

    void setSampleRate (float sampleRate) override;
    void setParameter (ParamId id, float value) override;
    void process (StereoBlock block, const ModulationBlock&) override;

private:
    OnePoleHighpass lowCut;
    OnePoleLowpass highCut;
    Ramp lowCutHz, highCutHz;
};
} // namespace marvolen
