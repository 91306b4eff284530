#pragma once

#include "dsp/StereoBlock.h"
#include "engine/dynamics/AttackRelease.h"

namespace marvolen
{
/** Lowers the wet signal while a key signal is loud: a compressor with a fixed threshold and a ratio near 50:1. */
class DuckerUnit
{
public:
    void setSampleRate (float newSampleRate);
    void setSensitivity (float knob);
    void setAttack (float knob);
    void setRelease (float knob);

    void process (StereoBlock wet, StereoBlock key);

private:
    void updateTiming() { timing = { attackMs, releaseMs, sampleRate }; }

    float sampleRate = defaultSampleRate;
    float sensitivity = 1.0f;
    float attackMs = 130.0f;
    float releaseMs = 3000.0f;
    AttackRelease timing { attackMs, releaseMs, sampleRate };
    float envelopeDb = 0.0f;
};
} // namespace marvolen
