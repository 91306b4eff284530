#pragma once

#include "dsp/Ramp.h"
#include "dsp/StereoBlock.h"

namespace marvolen
{
/** Follows the level of the plug-in's input. */
class ZuEnvFollowerUnit
{
public:
    ZuEnvFollowerUnit();

    void setSampleRate (float newSampleRate);
    void setAttack (float knob);
    void setRelease (float knob);
    void setGain (float knob);

    /** Writes levels from 0 to 1 and returns the highest. At exactly 0 dB a level can pass 1, as the input can. */
    float process (StereoBlock input, float* output);

private:
    void updateCoefficients();

    float sampleRate = defaultSampleRate;
    float attackSetting = 0.5f;
    float releaseSetting = 0.5f;
    float attackCoefficient = 0.0f;
    float releaseCoefficient = 0.0f;
    float envelope = 0.0f;
    Ramp outputGain;
};
} // namespace marvolen
