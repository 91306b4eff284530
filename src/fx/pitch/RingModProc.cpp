/*
 * Multiplies the input by a sine carrier that has been shaped and scaled, and mixes the product in
 * through the dry/wet output. processFx steps the ramps for frequency and squareness once a block,
 * so both are constant within it, while the carrier's phase advances frame by frame. reset
 * restores the output and the width, and leaves frequency and squareness as they were.
 */
#include "fx/pitch/RingModProc.h"

#include "dsp/LaneMath.h"

namespace marvolen
{
namespace
{
constexpr float initialHz = 50.0f;
constexpr float makeUpGain = 1.4f;

/** Drives the sine into a cubic soft clip. At a squareness of 1 it is left pure. */
Stereo bendTowardsSquare (Stereo sine, float squareness)
{
    // The cubic would bend even an unscaled sine, turning 0.5 into 0.6875, so the pure case has to
    // leave here.
    if (squareness <= 1.0f)
        return sine;

    // The clip keeps x where the cubic still rises, ending flat at 1: with a squareness of 2, a
    // sine of 0.5 already gives 1.
    const Stereo x = clip (squareness * sine, -1.0f, 1.0f);
    return (3.0f - x * x) * (x * 0.5f);
}
} // namespace

ZuFxLib_RingModProc::ZuFxLib_RingModProc()
{
    prepareRamps();
    frequencyRamp.setTarget (initialHz);
    squarenessRamp.setTarget (1.0f);
}

void ZuFxLib_RingModProc::sampleRateChanged()
{
    prepareRamps();
    output.setSampleRate (getSampleRate());
}

void ZuFxLib_RingModProc::prepareRamps()
{
    frequencyRamp.prepare (getSampleRate(), gainRampSeconds);
    squarenessRamp.prepare (getSampleRate(), gainRampSeconds);
}

void ZuFxLib_RingModProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: return frequencyRamp.setTarget (logCurve (value, 10.0f, 1000.0f));
        case FxControl::knob2: return squarenessRamp.setTarget (logCurve (value, 1.0f, 2.3f));
        case FxControl::knob3: return output.setGainKnob (value);
        case FxControl::knob4: return output.setDryWet (value);
        case FxControl::button1: return carrierPhase.setWide (isOn (value));
        default: return;
    }
}

void ZuFxLib_RingModProc::reset()
{
    output.reset (0.5f);
    carrierPhase.setWide (false);
}

void ZuFxLib_RingModProc::processFx (StereoBlock block)
{
    const float squareness = squarenessRamp.next();
    auto phasor = carrierPhase;
    phasor.setFrequency (frequencyRamp.next(), getSampleRate());

    const auto wetFrame = [&] (Stereo input)
    { return input * bendTowardsSquare (sineOfCycle (phasor.next()), squareness) * makeUpGain; };

    output.process (block, wetFrame);
    carrierPhase = phasor;
}
} // namespace marvolen
