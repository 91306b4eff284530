/*
 * Turns the input into a control signal: a rectified sample drives a one-pole envelope with
 * separate attack and release, whose level is then scaled and clipped. The setters keep the knob
 * positions, because the coefficients have to be computed again when the sample rate changes. The
 * envelope carries on from one block to the next.
 */
#include "engine/modulation/EnvFollowerUnit.h"

#include "dsp/Curves.h"
#include "dsp/OnePole.h"

#include <algorithm>
#include <limits>

namespace marvolen
{
namespace
{
constexpr float maxGainDb = 24.0f;
}

ZuEnvFollowerUnit::ZuEnvFollowerUnit()
{
    outputGain.jumpTo (1.0f);
    setSampleRate (defaultSampleRate);
}

void ZuEnvFollowerUnit::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    outputGain.prepare (sampleRate, amountRampSeconds);
    updateCoefficients();
}

void ZuEnvFollowerUnit::setAttack (float knob)
{
    attackSetting = knob;
    updateCoefficients();
}

void ZuEnvFollowerUnit::setRelease (float knob)
{
    releaseSetting = knob;
    updateCoefficients();
}

void ZuEnvFollowerUnit::setGain (float knob)
{
    // Knob 0 gives -24 dB, 0.5 gives 0 dB and 1 gives +24 dB.
    outputGain.setTarget (decibelsToGain (2.0f * maxGainDb * knob - maxGainDb));
}

void ZuEnvFollowerUnit::updateCoefficients()
{
    // Attack runs from 30 to 100 ms and release from 80 ms to 1 s. These are time constants, after
    // which about 37 % of a step is still to go.
    const float attackSeconds = 0.03f + 0.07f * attackSetting;
    const float releaseSeconds = 0.08f + 0.92f * releaseSetting;

    attackCoefficient = std::exp (-1.0f / (attackSeconds * sampleRate));
    releaseCoefficient = std::exp (-1.0f / (releaseSeconds * sampleRate));
}

float ZuEnvFollowerUnit::process (StereoBlock input, float* output)
{
    const float gain = outputGain.next();
    // At any gain but unity the output stops at 1: a level of 0.7 at gain 2 gives 1, not 1.4.
    const float limit = gain == 1.0f ? std::numeric_limits<float>::max() : 1.0f;
    float level = envelope;
    float highest = 0.0f;

    for (int i = 0; i < input.numSamples; ++i)
    {
        // The larger signed sample, not the larger magnitude: presets are voiced on it.
        const float detected = magnitude (std::max (input.left[i], input.right[i]));
        const float coefficient = detected > level ? attackCoefficient : releaseCoefficient;

        level = (level - detected) * coefficient + detected + antiDenormal;
        output[i] = clip (level * gain, 0.0f, limit);
        highest = std::max (highest, output[i]);
    }

    envelope = level;
    return highest;
}
} // namespace marvolen
