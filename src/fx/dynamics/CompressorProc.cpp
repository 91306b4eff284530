/*
 * Compresses each channel by a gain worked out from its own peak level. A detector that rises at
 * once and falls gradually feeds a power law, and the resulting target gain is smoothed with the
 * attack or release coefficient before it scales the input along with the make-up gain. Times are
 * kept in milliseconds, so that a new sample rate can recompute the coefficients.
 */
#include "fx/dynamics/CompressorProc.h"

#include "dsp/LaneMath.h"
#include "fx/dynamics/DynamicsKnobs.h"

namespace marvolen
{
namespace
{
constexpr float detectorFloor = 1.0e-9f;
constexpr float detectorShareOfRelease = 0.25f;

/** For a one-pole that comes within one per cent of its target in this time. */
float timeCoefficient (float milliseconds, float sampleRate)
{
    // The constant is the natural logarithm of 0.01, negated by the formula. At 10 ms and 48000 Hz
    // the time is 480 samples and the coefficient about 0.9905.
    return std::exp (-4.605f / (milliseconds / 1000.0f * sampleRate));
}

/** From 1 through 2.66 at the centre to 56. */
float ratioCurve (float knob)
{
    // The factor 0.92 keeps the quotient of logarithms below 1, at about 0.982 for the top of the
    // knob, so the divisor does not reach 0.
    return 1.0f / (1.0f - std::log (amountCurve (knob) * 0.92f * 100.0f + 1.0f) / std::log (101.0f));
}
} // namespace

ZuFxLib_ZuCompressorProc::ZuFxLib_ZuCompressorProc()
{
    sampleRateChanged();
    reset();
    setParameter (FxControl::knob4, 0.5f);
}

void ZuFxLib_ZuCompressorProc::sampleRateChanged()
{
    makeUpRamp.prepare (getSampleRate(), gainRampSeconds);
    updateCoefficients();
}

void ZuFxLib_ZuCompressorProc::updateCoefficients()
{
    attackCoefficient = timeCoefficient (attackMs, getSampleRate());
    releaseCoefficient = timeCoefficient (releaseMs, getSampleRate());
    detectorCoefficient = timeCoefficient (releaseMs * detectorShareOfRelease, getSampleRate());
}

void ZuFxLib_ZuCompressorProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: threshold = dynamicsThreshold (value); return;
        case FxControl::knob2: exponent = 1.0f / ratioCurve (value) - 1.0f; return;
        case FxControl::knob3: attackMs = logCurve (value, 0.3f, 100.0f); return updateCoefficients();
        case FxControl::knob4: releaseMs = logCurve (value, 5.0f, 1000.0f); return updateCoefficients();
        case FxControl::knob5: return makeUpRamp.setTarget (decibelsToGain (maxDynamicsGainDb * value));
        default: return;
    }
}

void ZuFxLib_ZuCompressorProc::reset()
{
    setParameter (FxControl::knob1, 1.0f);
    setParameter (FxControl::knob2, 0.0f);
    setParameter (FxControl::knob3, 0.3f);
    setParameter (FxControl::knob4, 0.3f);
    setParameter (FxControl::knob5, 0.0f);
    clearNow();
}

void ZuFxLib_ZuCompressorProc::clearNow()
{
    detectedLevel = Stereo {};
    // At rest the gain is 1; starting from 0 would fade the signal in at the release speed.
    smoothedGain = allLanes (1.0f);
}

void ZuFxLib_ZuCompressorProc::processFx (StereoBlock block)
{
    const float makeUp = makeUpRamp.next();
    const float inverseThreshold = 1.0f / threshold;
    const Stereo attack = allLanes (attackCoefficient);
    const Stereo release = allLanes (releaseCoefficient);
    auto level = detectedLevel;
    auto gain = smoothedGain;

    for (int i = 0; i < block.numSamples; ++i)
    {
        const Stereo input = block.frame (i);
        const Stereo peak = magnitude (input) + detectorFloor;
        level = larger (peak, (level - peak) * detectorCoefficient + peak);

        // Levels below the threshold count as 1, whose logarithm is 0, so their target gain is 1.
        // At a ratio of 4 the exponent is -0.75: a level 16 times the threshold gets a gain of
        // about 0.125 and comes out at twice the threshold.
        const Stereo overshoot = larger (level * inverseThreshold, allLanes (1.0f));
        const Stereo target = binaryExp (exponent * binaryLog (overshoot));
        // A gain above its target has to come down, which is the attack; otherwise it recovers at
        // the release speed.
        gain = (gain - target) * (gain > target ? attack : release) + target;
        block.setFrame (i, gain * input * makeUp);
    }

    detectedLevel = level;
    smoothedGain = gain;
}
} // namespace marvolen
