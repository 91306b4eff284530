/*
 * Delays a low-passed copy of the input by a time that follows the LFO, and feeds a high-passed
 * part of the delayed signal back into the line. Feedback and depth are fixed for each block,
 * while the delay is worked out every fourth frame and held in between. The delay line is used in
 * place; the two filters run as local copies and are stored back after rendering.
 */
#include "fx/modulation/ChorusProc.h"

namespace marvolen
{
namespace
{
constexpr float baseDelaySeconds = 0.007f;
constexpr float sweepSeconds = 0.015f;
constexpr int refreshInterval = 4;
constexpr float makeUpGain = 1.3f;
} // namespace

ZuFxLib_ChorusProc::ZuFxLib_ChorusProc()
    : ModulatedEffect ({ .slowestHz = 0.15f,
                         .fastestHz = 0.75f,
                         .start = DryWetOutput::halfWet,
                         .defaultMix = 0.5f,
                         .wideByDefault = true })
{
    prepareOwnState (getSampleRate());
    depthRamp.setTarget (0.5f);
}

void ZuFxLib_ChorusProc::prepareOwnState (float rate)
{
    depthRamp.prepare (rate, depthRampSeconds);
    feedbackRamp.prepare (rate, gainRampSeconds);
    inputHighCut.setSampleRate (rate);
    feedbackLowCut.setSampleRate (rate);
    // The longest delay processFx can ask for with the sweep and depth at 1. At 48000 Hz that is
    // 336 + 720 = 1056 samples.
    line.setLongestDelay (rate * (baseDelaySeconds + sweepSeconds));
}

void ZuFxLib_ChorusProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2: return depthRamp.setTarget (amountCurve (value));
        // Values from 0 to 1 give 0.1 to 0.5, so some feedback remains at the lowest setting.
        case FxControl::knob3: return feedbackRamp.setTarget (0.1f + 0.4f * value);
        default: return ModulatedEffect::setParameter (control, value);
    }
}

void ZuFxLib_ChorusProc::reset()
{
    clearNow();
    // Makes the first frame after a reset work out a new delay instead of using the held one.
    samplesUntilRefresh = 0;
    setParameter (FxControl::knob2, 0.5f);
    setParameter (FxControl::knob3, 0.0f);
    ModulatedEffect::reset();
}

void ZuFxLib_ChorusProc::clearNow()
{
    line.clear();
    inputHighCut.reset();
    feedbackLowCut.reset();
}

void ZuFxLib_ChorusProc::processFx (StereoBlock block)
{
    const float feedback = feedbackRamp.next();
    const float depth = depthRamp.next();
    const float baseDelay = getSampleRate() * baseDelaySeconds;
    const float sweep = getSampleRate() * sweepSeconds;
    auto highCut = inputHighCut;
    auto lowCut = feedbackLowCut;

    const auto wetFrame = [&] (Stereo input, Stereo phase)
    {
        // The count is a member and runs on across blocks. After a refresh at frame 0, a block of
        // 6 refreshes again at frame 4, and the next block at its frame 2.
        if (--samplesUntilRefresh <= 0)
        {
            samplesUntilRefresh = refreshInterval;
            heldDelay = squaredTriangle (phase) * depth * sweep + baseDelay;
        }

        const Stereo delayed = line.read (heldDelay);
        // The high cut is applied to the input only, so repeats aren't darkened again, while the
        // low cut thins the bass of the feedback on each pass.
        line.write (lowCut.process (feedback * delayed) + highCut.process (input));
        return delayed * makeUpGain;
    };

    render (block, wetFrame);
    inputHighCut = highCut;
    feedbackLowCut = lowCut;
}
} // namespace marvolen
