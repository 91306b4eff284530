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
    const double limited = _mm_max_ss (_mm_set_ss (level), _mm_set_ss (thresholdGain))[0]; // without a branch
    return static_cast<float> (decibelsPerNeper * std::log (limited)) - thresholdDb;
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
    // In separate passes the logarithms and the powers overlap, as neither has to wait for the envelope.
    constexpr int chunkLength = 64;
    float decibels[chunkLength];

    for (int start = 0; start < wet.numSamples; start += chunkLength)
    {
        const int length = std::min (chunkLength, wet.numSamples - start);

        for (int i = 0; i < length; ++i)
        {
            const Stereo level = magnitude (key.frame (start + i));
            decibels[i] = excessDb (std::max (level[0], level[1]) * sensitivity);
        }

        for (int i = 0; i < length; ++i)
        {
            const float envelope = timing.follow (envelopeDb, decibels[i]);
            decibels[i] = envelopeDb = envelope > negligibleDb ? envelope : 0.0f;
        }

        for (int i = 0; i < length; ++i)
            if (decibels[i] > 0.0f)
                wet.setFrame (start + i, wet.frame (start + i) * gainFor (decibels[i]));
    }
}
} // namespace marvolen
