/*
 * Pans the signal to random places: processFx advances a phase by the length of the block, and
 * once that completes a cycle, choosePosition turns a draw into targets for the two gain ramps.
 * The ramps step once a block, so a whole block is panned by one pair of gains. reset restarts the
 * phase but leaves the gains alone until the next draw.
 */
#include "fx/modulation/RndPannerProc.h"

#include <juce_core/juce_core.h>

namespace marvolen
{
namespace
{
constexpr float centreGain = 0.707f;
} // namespace

ZuFxLib_RndPannerProc::ZuFxLib_RndPannerProc() : random (static_cast<unsigned> (juce::Random().nextInt()))
{
    setParameter (FxControl::knob1, 0.5f);

    for (auto* gain : { &leftGain, &rightGain })
    {
        gain->prepare (getSampleRate(), gainRampSeconds);
        gain->setTarget (centreGain);
    }
}

void ZuFxLib_RndPannerProc::sampleRateChanged()
{
    leftGain.prepare (getSampleRate(), gainRampSeconds);
    rightGain.prepare (getSampleRate(), gainRampSeconds);
    output.setSampleRate (getSampleRate());
}

void ZuFxLib_RndPannerProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: rateHz = logCurve (value, 0.1f, 20.0f); return;
        case FxControl::knob2: range = 0.1f + 0.9f * value; return;
        case FxControl::knob4: return output.setGainKnob (value);
        case FxControl::knob5: return output.setDryWet (value);
        default: return; // Smooth, on knob 3, is idle: presets hold any value for it.
    }
}

void ZuFxLib_RndPannerProc::reset()
{
    phase = 0.0f;
    output.reset (0.5f);

    for (const auto knob : { FxControl::knob1, FxControl::knob2, FxControl::knob4 })
        setParameter (knob, 0.5f);
}

void ZuFxLib_RndPannerProc::processFx (StereoBlock block)
{
    phase += static_cast<float> (block.numSamples) * (rateHz / getSampleRate());

    if (phase >= 1.0f)
    {
        // However many cycles went by, one place is drawn: a phase of 2.25 becomes 0.25 after a
        // single draw.
        phase -= std::floor (phase);
        choosePosition();
    }

    output.process (block, [pan = Stereo { leftGain.next(), rightGain.next() }] (Stereo input) { return input * pan; });
}

void ZuFxLib_RndPannerProc::choosePosition()
{
    const float draw = std::uniform_real_distribution<float>() (random);
    // A range of 0.1 keeps the place between 0.45 and 0.55, and 1 opens the full width.
    const float position = clip ((draw - 0.5f) * range + 0.5f, 0.0f, 1.0f);
    // Square roots keep the summed power of the two gains near 1: at 0.5 both are about 0.707.
    leftGain.setTarget (approxSqrt (1.0f - position));
    rightGain.setTarget (approxSqrt (position));
}
} // namespace marvolen
