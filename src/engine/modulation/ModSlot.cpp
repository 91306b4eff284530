/*
 * Holds the settings of one modulation slot and runs the generator chosen by its type. Each
 * parameter is offered to all the generators, chosen or not, so a change of type finds the new one
 * already set up. A block is made by generate, which fills the signal or returns an oscillator for
 * the caller to play. The caller also does the smoothing, with the coefficient computed here.
 */
#include "engine/modulation/ModSlot.h"

#include "dsp/Curves.h"
#include "dsp/OnePole.h"

namespace marvolen
{
namespace
{
int nearestIndex (float value)
{
    return static_cast<int> (std::round (value));
}

/** The parameters that both kinds of sequencer have, for each slot. */
struct SequencerIds
{
    // One id for each slot. The first step is enough, as route relies on the ids of the steps
    // being consecutive: that id plus 3 is step 3, counted from 0.
    std::array<ParamId, 2> direction, speed, size, firstStep;
};

constexpr SequencerIds stepSequencerIds { "mod_stepseq#_dir"_ids, "mod_stepseq#_spd"_ids, "mod_stepseq#_size"_ids,
                                          "mod_stepseq#_step1"_ids };
constexpr SequencerIds gridSequencerIds { "mod_gridseq#_dir"_ids, "mod_gridseq#_spd"_ids, "mod_gridseq#_size"_ids,
                                          "mod_gridseq#_step1"_ids };

void route (ZuStepSeqUnit2& sequencer, const SequencerIds& ids, std::size_t slot, ParamId id, float value)
{
    // An id that matches no branch is ignored, so any parameter can be passed in. The size counts
    // up from the smallest: a value of 0 sets minSteps.
    if (id == ids.direction[slot])
        sequencer.setDirection (static_cast<ZuStepSeqUnit2::Direction> (static_cast<int> (value)));
    else if (id == ids.speed[slot])
        sequencer.setRate (nearestIndex (value));
    else if (id == ids.size[slot])
        sequencer.setSize (static_cast<int> (value) + ZuStepSeqUnit2::minSteps);
    else if (const int step = id - ids.firstStep[slot]; step >= 0 && step < ZuStepSeqUnit2::maxSteps)
        sequencer.setStep (step, value);
}
} // namespace

void ModSlot::setSampleRate (float newSampleRate)
{
    // Stored first, because updateTiming and updateSmoothing both read it.
    sampleRate = newSampleRate;
    follower.setSampleRate (sampleRate);
    updateTiming();
    updateSmoothing();
}

void ModSlot::setBpm (float newBpm)
{
    // The exchange stores the new tempo and returns the old one. The tempo arrives with each
    // block, so the generators are updated only when it differs.
    if (std::exchange (bpm, newBpm) != newBpm)
        updateTiming();
}

void ModSlot::updateTiming()
{
    lfo.setTiming (sampleRate, bpm);
    stepSequencer.setTiming (sampleRate, bpm);
    gridSequencer.setTiming (sampleRate, bpm);
}

void ModSlot::updateSmoothing()
{
    smoothingCoefficient = onePoleCoefficient (smoothingHz, 1.0f / sampleRate);
}

void ModSlot::parameterChanged (ParamId id, float value)
{
    slotParameterChanged (id, value);
    lfoParameterChanged (id, value);
    followerParameterChanged (id, value);
    sequencerParameterChanged (id, value);
}

void ModSlot::slotParameterChanged (ParamId id, float value)
{
    // The namespace is spelled out because the slot's own isOn() hides the free function.
    if (id == "mod_onoff#"_ids[index])
        on = marvolen::isOn (value);
    else if (id == "mod_typemenu#"_ids[index])
        type = static_cast<Type> (nearestIndex (value));
    else if (id == "mod_smooth#"_ids[index])
    {
        // A curve value of 0 puts the cutoff at 10 Hz and a value of 1 at 1 Hz, so higher values
        // smooth more.
        smoothingHz = 10.0f - 9.0f * bipolarPowerCurve (value, 1.1f);
        updateSmoothing();
    }
}

void ModSlot::lfoParameterChanged (ParamId id, float value)
{
    // The value is an index into ZuLfoUnit::Wave, so 3 selects fallingRamp. The order of that enum
    // must match both the parameter and the wavetables.
    if (id == "mod_lfo#_wave"_ids[index])
        lfo.setWave (static_cast<ZuLfoUnit::Wave> (static_cast<int> (value)));
    else if (id == "mod_lfo#_rate"_ids[index])
        lfo.setRate (value);
    else if (id == "mod_lfo#_ratesync"_ids[index])
        lfo.setSynced (marvolen::isOn (value));
    else if (id == "mod_lfo#_phase"_ids[index])
        lfo.setPhaseOffset (value);
}

void ModSlot::followerParameterChanged (ParamId id, float value)
{
    if (id == "mod_env#_atk"_ids[index])
        follower.setAttack (value);
    else if (id == "mod_env#_rel"_ids[index])
        follower.setRelease (value);
    else if (id == "mod_env#_gain"_ids[index])
        follower.setGain (value);
}

void ModSlot::sequencerParameterChanged (ParamId id, float value)
{
    // Both sequencers pass through the same function and differ only in their ids. The on and off
    // levels below belong to the grid sequencer alone.
    route (stepSequencer, stepSequencerIds, index, id, value);
    route (gridSequencer, gridSequencerIds, index, id, value);

    if (id == "mod_gridseq#_onval"_ids[index])
        gridSequencer.setOnLevel (value);
    else if (id == "mod_gridseq#_offval"_ids[index])
        gridSequencer.setOffLevel (value);
}

ZuLfoUnit::Oscillator* ModSlot::generate (StereoBlock input, float* signal, std::optional<float> ppqPosition)
{
    // Cleared for every block, so the readout has a follower level only if the follower ran in the
    // latest one.
    followerLevel.reset();

    // A slot that is off leaves signal unwritten, and its generators stand still.
    if (! on)
        return nullptr;

    switch (type)
    {
        case Type::lfo:
            lfo.startBlock (ppqPosition);

            // Nothing is written to signal in this case. The caller has to step the oscillator
            // through the block, or the LFO stays where it is.
            if (lfo.playsTable())
                return &lfo.getOscillator();

            lfo.processRandom (signal, input.numSamples);
            break;

        case Type::envelopeFollower: followerLevel = follower.process (input, signal); break;
        case Type::stepSequencer: stepSequencer.process (signal, input.numSamples, ppqPosition); break;
        case Type::gridSequencer: gridSequencer.process (signal, input.numSamples, ppqPosition); break;
    }

    return nullptr;
}

ModulatorReadout ModSlot::getReadout() const
{
    // The LFO's output is the one left by the last block it ran in, so it stands still while
    // another type is chosen.
    return { lfo.getPhase(), lfo.getOutput(), stepSequencer.getShownStep(), gridSequencer.getShownStep(),
             followerLevel };
}
} // namespace marvolen
