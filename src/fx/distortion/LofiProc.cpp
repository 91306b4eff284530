/*
 * Rounds samples to a step size that is fixed for the block, then low-passes them ahead of the
 * dry/wet mix. The step follows the amount knob plus a modulation that the previous block derived
 * from its last LFO phase, so the sweep lags by a block and moves once per block. Knob 4 sets the
 * damping here and does not reach the frame's gain.
 */
#include "fx/distortion/LofiProc.h"

#include "dsp/LaneMath.h"

namespace marvolen
{
namespace
{
constexpr float maxDepth = 0.9f;

/** The steps apply to the signal at this many times its level. */
constexpr float quantiserGain = 2.0f;

/** From 0.0001 to 0.9. */
Stereo stepSize (Stereo amount)
{
    // Amount plus modulation can pass 1, so it is clipped; the step also stays above 0, which the
    // division by it needs. An amount of 0.5 gives 0.45005.
    return 1.0f - (0.9999f - clip (amount, 0.0f, 1.0f) * (0.9999f - 0.1f));
}
} // namespace

ZuFxLib_LofiProc::ZuFxLib_LofiProc()
    : ModulatedEffect ({ .slowestHz = 0.05f, .fastestHz = 10.0f, .start = DryWetOutput::fullyWet, .defaultMix = 1.0f })
{
    prepareOwnState (getSampleRate());
    reset();
}

void ZuFxLib_LofiProc::prepareOwnState (float rate)
{
    depthRamp.prepare (rate, depthRampSeconds);
    amountRamp.prepare (rate, gainRampSeconds);
    damping.setSampleRate (rate);
}

void ZuFxLib_LofiProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob2: return depthRamp.setTarget (amountCurve (value) * maxDepth);
        case FxControl::knob3: return amountRamp.setTarget (amountCurve (value));
        case FxControl::knob4: return damping.glideTo (highDampingHz (value));
        default: return ModulatedEffect::setParameter (control, value);
    }
}

void ZuFxLib_LofiProc::reset()
{
    clearNow();
    modulation = Stereo {};
    depthRamp.setTarget (0.0f);
    amountRamp.setTarget (0.0f);
    damping.glideTo (undampedHz);
    ModulatedEffect::reset();
}

void ZuFxLib_LofiProc::processFx (StereoBlock block)
{
    const Stereo step = stepSize (amountRamp.next() + modulation);
    const float depth = depthRamp.next();
    auto damper = damping.nextBlock();
    Stereo lastPhase {};

    const auto wetFrame = [&] (Stereo input, Stereo phase)
    {
        lastPhase = phase;
        // The limit only keeps the steps finite; below it every level is rounded as it comes.
        const Stereo level = clip (input, -1.0e30f, 1.0e30f) * quantiserGain;
        // With a step of 0.9, an input of 0.3 becomes 0.6, rounds to one step and leaves as 0.45;
        // 0.2 rounds to 0.
        return damper.lowpass (step * roundedAtAnySize (level / step)) / quantiserGain;
    };

    render (block, wetFrame);
    damping = damper;

    // An empty block sees no phase, and the zero in lastPhase would wipe out the modulation.
    if (block.numSamples > 0)
        modulation = squaredTriangle (lastPhase) * depth;
}
} // namespace marvolen
