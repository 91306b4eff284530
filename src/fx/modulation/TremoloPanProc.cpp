/*
 * Turns the LFO's phase into a falling and rising gain for each channel. processFx captures depth
 * and steepness once a block and hands the per-frame function to the base class's render; knobs
 * not handled here go to the base class too.
 */
#include "fx/modulation/TremoloPanProc.h"

#include "dsp/LaneMath.h"

namespace marvolen
{
namespace
{
constexpr float makeUpGain = 1.3f;
}

ZuFxLib_TremoloPanProc::ZuFxLib_TremoloPanProc()
    : ModulatedEffect ({ .slowestHz = 0.1f, .fastestHz = 12.0f, .start = DryWetOutput::fullyWet, .defaultMix = 1.0f })
{
    prepareOwnState (getSampleRate());
    reset();
}

void ZuFxLib_TremoloPanProc::prepareOwnState (float rate)
{
    depthRamp.prepare (rate, depthRampSeconds);
}

void ZuFxLib_TremoloPanProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2: return depthRamp.setTarget (logCurve (value, 0.65f, 1.0f));
        case FxControl::knob3: squareness = logCurve (value, 1.0f, 4.0f); return;
        default: return ModulatedEffect::setParameter (control, value);
    }
}

void ZuFxLib_TremoloPanProc::reset()
{
    depthRamp.setTarget (1.0f);
    squareness = 1.0f;
    ModulatedEffect::reset();
}

void ZuFxLib_TremoloPanProc::processFx (StereoBlock block)
{
    const auto wetFrame = [depth = depthRamp.next(), steepness = squareness] (Stereo input, Stereo phase)
    {
        // The sine is moved to 0 to 1, then scaled and cut at 1, so only the bottom of the dip
        // flattens: at a steepness of 4, a sine above -0.5 already dips fully, and at depth 1 that
        // is silence.
        const Stereo dip = clip (steepness * (sineOfCycle (phase) * 0.5f + 0.5f), 0.0f, 1.0f);
        return (1.0f - depth * dip) * input * makeUpGain;
    };

    render (block, wetFrame);
}
} // namespace marvolen
