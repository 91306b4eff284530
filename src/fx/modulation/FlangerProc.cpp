/*
 * Reads a delay line at a point the LFO moves on every frame, and writes the input back together
 * with saturated, high-passed feedback. Knob 2 shifts the whole sweep nearer or further instead of
 * changing its width. The shift and the feedback are read once per block, and the line is used in
 * place while the filter runs as a local copy.
 */
#include "fx/modulation/FlangerProc.h"

#include "dsp/Saturators.h"

namespace marvolen
{
namespace
{
constexpr float baseDelaySeconds = 0.002f;
constexpr float sweepSeconds = 0.007f;
constexpr float maxOffsetSeconds = 0.008f;
constexpr float makeUpGain = 1.2f;
} // namespace

ZuFxLib_FlangerProc::ZuFxLib_FlangerProc()
    : ModulatedEffect ({ .slowestHz = 0.05f, .fastestHz = 10.0f, .start = DryWetOutput::halfWet, .defaultMix = 0.5f })
{
    prepareOwnState (getSampleRate());
    modulationRamp.setTarget (0.5f);
    feedbackRamp.setTarget (0.5f);
}

void ZuFxLib_FlangerProc::prepareOwnState (float rate)
{
    modulationRamp.prepare (rate, gainRampSeconds);
    feedbackRamp.prepare (rate, gainRampSeconds);
    feedbackLowCut.setSampleRate (rate);
    // Covers the largest sum in processFx, including its extra sample: at 48000 Hz, 96 + 336 + 384
    // + 1 = 817. A change to either sum has to be made in both.
    line.setLongestDelay (rate * (baseDelaySeconds + sweepSeconds + maxOffsetSeconds) + 1.0f);
}

void ZuFxLib_FlangerProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2: return modulationRamp.setTarget (amountCurve (value));
        // For a curve between -1 and 1 the gain runs from -0.57 to 0.97. Negative feedback inverts
        // each repeat, which moves the resonant peaks.
        case FxControl::knob3: return feedbackRamp.setTarget (0.2f + 0.77000004f * mirroredAmountCurve (value));
        default: return ModulatedEffect::setParameter (control, value);
    }
}

void ZuFxLib_FlangerProc::reset()
{
    clearNow();
    setParameter (FxControl::knob2, 0.5f);
    setParameter (FxControl::knob3, 0.5f);
    ModulatedEffect::reset();
}

void ZuFxLib_FlangerProc::clearNow()
{
    line.clear();
    feedbackLowCut.reset();
}

void ZuFxLib_FlangerProc::processFx (StereoBlock block)
{
    const float feedback = feedbackRamp.next();
    const float baseDelay = getSampleRate() * baseDelaySeconds;
    const float sweep = getSampleRate() * sweepSeconds;
    // A modulation of 1 removes the offset and gives a sweep from 2 to 9 ms; 0 adds all of it, for
    // 10 to 17 ms.
    const float offset = (1.0f - modulationRamp.next()) * (getSampleRate() * maxOffsetSeconds);
    auto lowCut = feedbackLowCut;

    const auto wetFrame = [&] (Stereo input, Stereo phase)
    {
        const Stereo delayed = line.read (squaredTriangle (phase) * sweep + baseDelay + offset + 1.0f);
        // The saturator limits the feedback alone. The input is added after it, so loud input
        // reaches the line undistorted.
        line.write (lowCut.process (FxLib_softSaturate (feedback * delayed)) + input);
        return delayed * makeUpGain;
    };

    render (block, wetFrame);
    feedbackLowCut = lowCut;
}
} // namespace marvolen
