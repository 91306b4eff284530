/*
 * Builds a resonance from a short delay line whose output is filtered, saturated and added back to
 * the input. The delay time, feedback and depth are read from their ramps once per block, and the
 * LFO moves the read point on every frame. The mix knob is handled here instead of in the base
 * class, with a linear setting.
 */
#include "fx/modulation/CombProc.h"

#include "dsp/Saturators.h"

namespace marvolen
{
namespace
{
constexpr float shortestSeconds = 0.003f;
constexpr float longestSeconds = 0.03f;
constexpr double delayRampSeconds = 0.001;
constexpr float defaultMix = 0.5f;
constexpr float makeUpGain = 1.1f;
} // namespace

ZuFxLib_CombProc::ZuFxLib_CombProc()
    : ModulatedEffect (
        { .slowestHz = 0.05f, .fastestHz = 20.0f, .start = DryWetOutput::halfWet, .defaultMix = defaultMix })
{
    prepareOwnState (getSampleRate());
    depthRamp.setTarget (0.5f);
    feedbackRamp.setTarget (0.5f);
    setParameter (FxControl::knob3, 0.5f);
}

void ZuFxLib_CombProc::prepareOwnState (float rate)
{
    depthRamp.prepare (rate, depthRampSeconds);
    delaySecondsRamp.prepare (rate, delayRampSeconds);
    feedbackRamp.prepare (rate, gainRampSeconds);
    loopHighCut.setSampleRate (rate);
    loopLowCut.setSampleRate (rate);
    // Enough for the longest knob setting with the sweep at its top: 1440 samples at 48000 Hz.
    line.setLongestDelay (rate * longestSeconds);
}

void ZuFxLib_CombProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        // Never falls below 0.2 while the curve stays at or above 0, so the sweep can't be
        // switched off with this knob.
        case FxControl::knob2: return depthRamp.setTarget (0.2f + 0.8f * amountCurve (value));
        case FxControl::knob3: return delaySecondsRamp.setTarget (logCurve (value, shortestSeconds, longestSeconds));
        // As long as the curve stays between -1 and 1, the gain lies between 0.005 and 0.995, and
        // the loop keeps losing level on each pass.
        case FxControl::knob4: return feedbackRamp.setTarget (0.5f + 0.495f * mirroredAmountCurve (value));
        case FxControl::knob5: return output.setLinearDryWet (value);
        default: return ModulatedEffect::setParameter (control, value);
    }
}

void ZuFxLib_CombProc::reset()
{
    clearNow();

    for (const auto knob : { FxControl::knob2, FxControl::knob3, FxControl::knob4 })
        setParameter (knob, 0.5f);

    ModulatedEffect::reset();
    // Has to follow the base reset, so that the linear mix is the setting that remains.
    output.setLinearDryWet (defaultMix);
}

void ZuFxLib_CombProc::clearNow()
{
    line.clear();
    loopHighCut.reset();
    loopLowCut.reset();
}

void ZuFxLib_CombProc::processFx (StereoBlock block)
{
    const float feedback = feedbackRamp.next();
    const float delay = delaySecondsRamp.next() * getSampleRate();
    const float depth = depthRamp.next();
    auto highCut = loopHighCut;
    auto lowCut = loopLowCut;

    const auto wetFrame = [&] (Stereo input, Stereo phase)
    {
        // With a 30 ms delay and full depth this sweeps from 3 to 30 ms. At a depth of 0.2 the top
        // is 0.1 + 0.9 * 0.2 = 0.28 of the delay, or 8.4 ms.
        const Stereo delayed = line.read (delay * (0.1f + 0.9f * (squaredTriangle (phase) * depth)));
        // Both filters sit inside the loop, so each pass loses more treble and bass. The input
        // joins after the saturator and enters the line unchanged.
        line.write (lowCut.process (FxLib_softSaturate (highCut.process (feedback * delayed))) + input);
        return delayed * makeUpGain;
    };

    render (block, wetFrame);
    loopHighCut = highCut;
    loopLowCut = lowCut;
}
} // namespace marvolen
