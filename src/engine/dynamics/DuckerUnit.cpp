#include "engine/dynamics/DuckerUnit.h"

#include "dsp/Curves.h"

#include <algorithm>
#include <numbers>

namespace marvolen
{
namespace
{
constexpr float thresholdDb = -40.0f;
constexpr float thresholdGain = 0.01f;
constexpr float inverseRatio = 0.0200347f;
constexpr float negligibleDb = 1.0e-8f;

// Natural logarithms and powers cost far less than decimal ones, and in double they round to the same float.
constexpr double decibelsPerNeper = 20.0 / std::numbers::ln10;

float excessDb (float level)
{
    if (level <= thresholdGain)
        return 0.0f;

    return static_cast<float> (decibelsPerNeper * std::log (static_cast<double> (level))) - thresholdDb;
}

float gainFor (float envelopeDb)
{
    return static_cast<float> (
        std::exp (static_cast<double> ((inverseRatio - 1.0f) * envelopeDb) * (1.0 / decibelsPerNeper)));
}
} // namespace

void DuckerUnit::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    updateTiming();
}

void DuckerUnit::setSensitivity (float knob)
{
    sensitivity = amountCurve (knob) * 1.95f;
}

void DuckerUnit::setAttack (float knob)
{
    attackMs = amountCurve (knob) * 497.0f + 3.0f;
    updateTiming();
}

void DuckerUnit::setRelease (float knob)
{
    releaseMs = amountCurve (knob) * 1940.0f + 60.0f;
    updateTiming();
}

void DuckerUnit::process (StereoBlock wet, StereoBlock key)
{
    for (int i = 0; i < wet.numSamples; ++i)
    {
        const float level = std::max (magnitude (key.left[i]), magnitude (key.right[i])) * sensitivity;
        envelopeDb = timing.follow (envelopeDb, excessDb (level));

        if (envelopeDb <= negligibleDb)
            envelopeDb = 0.0f;
        else
            wet.setFrame (i, wet.frame (i) * gainFor (envelopeDb));
    }
}
} // namespace marvolen
