/*
 * Mixes the dry and wet signals into the wet block, which holds the output afterwards. Both blocks
 * are changed in place: the dry one gets its level, the wet one is ducked if asked for and then
 * gets its own. The ducker runs at most once per block, either before or after the dry level. The
 * limiter comes last, so it acts on the sum.
 */
#include "engine/OutputStage.h"

#include "dsp/Curves.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace marvolen
{
OutputStage::OutputStage()
{
    // Both levels fade in from 0, unless another sample rate ends their ramps first.
    sampleRateChanged();
    dryLevel.gain.setTarget (1.0f);
    wetLevel.gain.setTarget (0.5f);
}

void OutputStage::sampleRateChanged()
{
    const float rate = getSampleRate();

    ducker.setSampleRate (rate);
    limiter.setSampleRate (rate);

    for (auto* level : { &dryLevel, &wetLevel })
    {
        level->gain.prepare (rate, gainRampSeconds);
        level->amounts.prepare (rate);
    }
}

void OutputStage::parameterChanged (ParamId id, float value)
{
    switch (id)
    {
        case "ducker_onoff"_id: duckerOn = isOn (value); return;
        // Off lets the ducker listen to the dry signal before its level is applied, on after it.
        case "ducker_source"_id: duckerKeyFromInput = ! isOn (value); return;
        case "ducker_sens"_id: return ducker.setSensitivity (value);
        case "ducker_attack"_id: return ducker.setAttack (value);
        case "ducker_release"_id: return ducker.setRelease (value);

        case "output_dry"_id: return dryLevel.gain.setTarget (amountCurve (value));
        case "output_drymod1"_id: return dryLevel.amounts.setTarget (0, bipolarAmount (value));
        case "output_drymod2"_id: return dryLevel.amounts.setTarget (1, bipolarAmount (value));

        case "output_wet"_id: return wetLevel.gain.setTarget (amountCurve (value));
        case "output_wetmod1"_id: return wetLevel.amounts.setTarget (0, bipolarAmount (value));
        case "output_wetmod2"_id: return wetLevel.amounts.setTarget (1, bipolarAmount (value));

        case "output_limit"_id: limiterOn = isOn (value); return;
        default: return;
    }
}

void OutputStage::processSection (StereoBlock wet, StereoBlock dry, const ModulationBlock& modulation)
{
    if (duckerOn && duckerKeyFromInput)
        ducker.process (wet, dry);

    // Changes the block that the ducker listens to, so its place between the two ducker calls
    // gives the source switch its effect.
    dryLevel.apply (dry, modulation);

    if (duckerOn && ! duckerKeyFromInput)
        ducker.process (wet, dry);

    wetLevel.apply (wet, modulation);

    // Needs the dry block to hold at least as many samples as the wet one.
    juce::FloatVectorOperations::add (wet.left, dry.left, wet.numSamples);
    juce::FloatVectorOperations::add (wet.right, dry.right, wet.numSamples);

    if (limiterOn)
        limiter.process (wet);
}

void OutputStage::Level::apply (StereoBlock block, const ModulationBlock& modulation)
{
    // Moves the ramps on, so it has to run once per block for each signal. A modulated level is
    // held within 0 to 1.
    applyModulatedGain (block, gain.next(), amounts.next (modulation), 0.0f, 1.0f);
}
} // namespace marvolen
