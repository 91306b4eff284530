#include "fx/distortion/OverDriveProc.h"

namespace marvolen
{
namespace
{
constexpr float pi = 3.1415927f;
constexpr float silenceThreshold = 1.0e-7f;

/** A parabola for each half of a sine, from -pi to pi. */
template <typename Sample>
Sample sinApprox (Sample angle)
{
    return 1.2732395f * angle - 0.40528473f * angle * magnitude (angle);
}

Stereo shape (Stereo drivenInput)
{
    // The limit only keeps the parabola finite; below it every angle is shaped as it comes.
    const Stereo angle = clip (drivenInput, -1.0e18f, 1.0e18f);

    // It wraps once and no more, so past three pi the curve runs away instead of folding: presets are voiced on that.
    return sinApprox (angle < -pi ? angle + 2.0f * pi : angle > pi ? angle - 2.0f * pi : angle);
}
} // namespace

ZuFxLib_OverDriveProc::ZuFxLib_OverDriveProc()
{
    sampleRateChanged();
    reset();
    volumeRamp.setTarget (1.0f);
}

void ZuFxLib_OverDriveProc::sampleRateChanged()
{
    for (auto* ramp : { &rectificationRamp, &driveRamp, &volumeRamp })
        ramp->prepare (getSampleRate(), gainRampSeconds);

    damping.setSampleRate (getSampleRate());
    output.setSampleRate (getSampleRate());
}

void ZuFxLib_OverDriveProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: return rectificationRamp.setTarget (amountCurve (value));
        case FxControl::knob2: return driveRamp.setTarget (1.0f + 39.0f * amountCurve (value));
        case FxControl::knob3: return damping.glideTo (highDampingHz (value));
        case FxControl::knob4: return output.setDryWet (value);
        case FxControl::knob5: return volumeRamp.setTarget (value);
        default: return;
    }
}

void ZuFxLib_OverDriveProc::reset()
{
    clearNow();
    rectificationRamp.setTarget (0.0f);
    driveRamp.setTarget (1.0f);
    damping.glideTo (undampedHz);
    output.reset (1.0f);
}

void ZuFxLib_OverDriveProc::processFx (StereoBlock block)
{
    const float rectification = rectificationRamp.next();
    const float fullScaleAngle = pi * driveRamp.next() * 0.1f;
    const float volume = volumeRamp.next();
    auto damper = damping.nextBlock();

    if (peakMagnitude (block) <= silenceThreshold)
    {
        damping.reset();
        return output.skipBlock();
    }

    // Keeps full scale at full scale until the drive reaches the top of the sine.
    const float normaliser = 1.0f / sinApprox (clip (fullScaleAngle, 0.01f, 0.5f * pi));

    const auto wetFrame = [&] (Stereo input)
    {
        const Stereo rectified = input * (1.0f - rectification) + magnitude (input) * rectification;
        return damper.lowpass (shape (rectified * fullScaleAngle) * normaliser);
    };

    output.process (block, wetFrame);
    applyGain (block, volume);
    damping = damper;
}
} // namespace marvolen
