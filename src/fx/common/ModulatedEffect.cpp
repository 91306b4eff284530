/*
 * Maps the shared knobs of LFO-driven effects onto the phasor and the dry/wet output, and puts
 * both back on reset. The rate is kept in hertz, so that a new sample rate can turn it into a
 * fresh phase increment before the derived effect prepares its own state.
 */
#include "fx/common/ModulatedEffect.h"

namespace marvolen
{
namespace
{
constexpr float defaultRateKnob = 0.3f;
}

ModulatedEffect::ModulatedEffect (const Setup& effectSetup) : output (effectSetup.start), setup (effectSetup)
{
    // The default mix is not applied here: until reset runs, the output has the gains of
    // setup.start.
    setRateKnob (defaultRateKnob);
    lfo.setWide (setup.wideByDefault);
}

void ModulatedEffect::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: return setRateKnob (value);
        case FxControl::knob4: return output.setGainKnob (value);
        case FxControl::knob5: return output.setDryWet (value);
        case FxControl::button1: return lfo.setWide (isOn (value));
        default: return;
    }
}

void ModulatedEffect::reset()
{
    output.reset (setup.defaultMix);
    setRateKnob (defaultRateKnob);
    lfo.setWide (setup.wideByDefault);
}

void ModulatedEffect::sampleRateChanged()
{
    output.setSampleRate (getSampleRate());
    lfo.setFrequency (rateHz, getSampleRate());
    lfo.restart();
    prepareOwnState (getSampleRate());
}

void ModulatedEffect::setRateKnob (float knob)
{
    rateHz = logCurve (knob, setup.slowestHz, setup.fastestHz);
    lfo.setFrequency (rateHz, getSampleRate());
}
} // namespace marvolen
