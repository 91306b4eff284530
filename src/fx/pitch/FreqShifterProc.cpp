/*
 * Turns the input's phase with two allpass sections, multiplies it by an oscillator, and saturates
 * the result into a buffer that the next block adds to its input. The constructor calls
 * prepareOwnState and growBuffers itself, since virtual calls from a base constructor do not reach
 * these overrides.
 */
#include "fx/pitch/FreqShifterProc.h"

#include "dsp/Saturators.h"

#include <algorithm>

namespace marvolen
{
namespace
{
constexpr int refreshInterval = 5;
constexpr float makeUpGain = 1.2f;

/** A sine half a cycle on: the table is read at the phase, and so gives the negated sine of it. */
float invertedSine (float point)
{
    float cycle = point / static_cast<float> (FxLib_LfoWavetable::numPoints) + 0.5f;

    if (cycle > 1.0f)
        cycle -= 1.0f;

    return std::sin (6.2831855f * cycle);
}
} // namespace

inline Stereo ZuFxLib_FreqShifterProc::AllpassSection::process (Stereo input)
{
    const Stereo turned = a2 * input + z1;
    // z1 takes in the old z2, so it has to be updated first. The coefficients of input and output
    // mirror each other, which leaves the level of a steady tone unchanged and turns only its
    // phase.
    z1 = flushToZero (a1 * input - a1 * turned + z2);
    z2 = flushToZero (input - a2 * turned);
    return turned;
}

ZuFxLib_FreqShifterProc::ZuFxLib_FreqShifterProc()
    : ModulatedEffect (
        { .slowestHz = 10.0f, .fastestHz = 200.0f, .start = DryWetOutput::fullyWet, .defaultMix = 1.0f }),
      oscillator (invertedSine)
{
    prepareOwnState (getSampleRate());
    growBuffers();
}

void ZuFxLib_FreqShifterProc::prepareOwnState (float rate)
{
    feedbackRamp.prepare (rate, gainRampSeconds);
}

void ZuFxLib_FreqShifterProc::growBuffers()
{
    feedbackBlock.assign (static_cast<std::size_t> (getMaxBlockSize()), Stereo {});
}

void ZuFxLib_FreqShifterProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: isActive = isOn (value); return ModulatedEffect::setParameter (control, value);
        case FxControl::knob2: return lfo.setPartnerOffset (0.5f * value);
        case FxControl::knob3: return feedbackRamp.setTarget (0.5f * approxSqrt (value));
        case FxControl::button1: return;
        default: return ModulatedEffect::setParameter (control, value);
    }
}

void ZuFxLib_FreqShifterProc::reset()
{
    clearNow();
    ModulatedEffect::reset();
    setParameter (FxControl::knob1, 0.0f);
    setParameter (FxControl::knob3, 0.0f);
}

void ZuFxLib_FreqShifterProc::clearNow()
{
    firstSection.clear();
    secondSection.clear();

    // A shorter block leaves the end of a longer one's feedback, which a later long block reads.
    std::ranges::fill (feedbackBlock, Stereo {});
}

void ZuFxLib_FreqShifterProc::processFx (StereoBlock block)
{
    // Stepped before the test, so the ramp goes on gliding while the effect is off.
    const float feedback = feedbackRamp.next();

    if (! isActive)
        return lfo.skip (block.numSamples);

    setMaxBlockSize (block.numSamples);
    // Fetched after the size is set, since growBuffers may move the storage.
    auto* fedBack = feedbackBlock.data();
    auto first = firstSection;
    auto second = secondSection;

    const auto wetFrame = [&] (Stereo input, Stereo phase)
    {
        // The table is looked up at every fifth frame, while the output is taken at each one. The
        // counter is a member, so the spacing carries on across blocks.
        if (--samplesUntilRefresh <= 0)
        {
            samplesUntilRefresh = refreshInterval;
            oscillator.lookup (phase);
        }

        // This slot still holds the feedback an earlier block left at the same index; it is
        // overwritten below, once read.
        const Stereo turned = second.process (first.process (input + *fedBack));
        const Stereo wet = 2.0f * (turned * oscillator.getOutput()) * makeUpGain;
        *fedBack++ = FxLib_softSaturate (wet * feedback);
        return wet;
    };

    render (block, wetFrame);
    firstSection = first;
    secondSection = second;
}
} // namespace marvolen
