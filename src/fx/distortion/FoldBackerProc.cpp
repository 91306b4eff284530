/*
 * Adds a signed bias to the input, clips it at a threshold or folds it back from there, and
 * low-passes the result ahead of the dry/wet mix. Threshold and bias are taken from their ramps
 * once a block, so they hold still within it. The filter runs on a copy that is stored back after
 * the loop.
 */
#include "fx/distortion/FoldBackerProc.h"

#include <cmath>

namespace marvolen
{
namespace
{
constexpr float maxBias = 0.33f;
constexpr float maxGainDb = 16.0f;

/** Quiet samples are muted instead, so that silence does not turn into a constant offset. */
Stereo addBias (Stereo input, float bias)
{
    constexpr float quietLevel = 0.01f;
    return magnitude (input) > quietLevel ? input + bias : Stereo {};
}

/** Reflects at both thresholds as often as it takes, like a triangle wave. */
Stereo foldBack (Stereo input, float threshold)
{
    if (! (magnitude (input[0]) > threshold || magnitude (input[1]) > threshold))
        return input;

    const float period = 4.0f * threshold;
    const Stereo excess = input - threshold;
    const Stereo remainder { std::fmod (excess[0], period), std::fmod (excess[1], period) };
    // With a threshold of 0.5, an input of 0.8 leaves a remainder of 0.3 and folds to |0.3 - 1| -
    // 0.5 = 0.2; -0.8 leaves -1.3 and folds to -0.2.
    const Stereo folded = magnitude (magnitude (remainder) - 2.0f * threshold) - threshold;
    return magnitude (input) > threshold ? folded : input;
}
} // namespace

ZuFxLib_FoldBackerProc::ZuFxLib_FoldBackerProc()
{
    sampleRateChanged();
    reset();
}

void ZuFxLib_FoldBackerProc::sampleRateChanged()
{
    thresholdRamp.prepare (getSampleRate(), gainRampSeconds);
    biasRamp.prepare (getSampleRate(), gainRampSeconds);
    damping.setSampleRate (getSampleRate());
    output.setSampleRate (getSampleRate());
}

void ZuFxLib_FoldBackerProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        // Turning the knob up raises the threshold from 0.1 to 1, so the effect is strongest at 0.
        case FxControl::knob1: return thresholdRamp.setTarget (0.1f + 0.9f * value);
        case FxControl::knob2: return biasRamp.setTarget (amountCurve (value) * maxBias);
        case FxControl::knob3: return damping.glideTo (highDampingHz (value));
        case FxControl::knob4: return output.setGainKnob (value, maxGainDb);
        case FxControl::knob5: return output.setDryWet (value);
        case FxControl::button1: folds = isOn (value); return;
        case FxControl::button2: biasSign = isOn (value) ? -1.0f : 1.0f; return;
        default: return;
    }
}

void ZuFxLib_FoldBackerProc::reset()
{
    clearNow();
    folds = false;
    biasSign = 1.0f;
    thresholdRamp.setTarget (1.0f);
    biasRamp.setTarget (0.0f);
    damping.glideTo (undampedHz);
    output.reset (1.0f);
}

void ZuFxLib_FoldBackerProc::processFx (StereoBlock block)
{
    const float threshold = thresholdRamp.next();
    const float bias = biasRamp.next() * biasSign;
    auto damper = damping.nextBlock();

    const auto wetFrame = [&] (Stereo input)
    {
        // A bias of 0 bypasses addBias, whose muting would otherwise cut quiet samples from an
        // unbiased signal.
        const Stereo biased = bias != 0.0f ? addBias (input, bias) : input;
        // Folded samples already lie within the threshold; the clip does its work on the unfolded
        // path.
        return damper.lowpass (clip (folds ? foldBack (biased, threshold) : biased, -threshold, threshold));
    };

    output.process (block, wetFrame);
    damping = damper;
}
} // namespace marvolen
