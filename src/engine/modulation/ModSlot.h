#pragma once

#include "engine/modulation/EnvFollowerUnit.h"
#include "engine/modulation/LfoUnit.h"
#include "engine/modulation/ModulatorReadout.h"
#include "engine/modulation/StepSeqUnit.h"
#include "params/ParamId.h"

namespace marvolen
{
/** One modulation slot: a generator of each kind, of which only the selected one runs, and their parameters. */
class ModSlot
{
public:
    explicit ModSlot (std::size_t slotIndex) : index (slotIndex) {}

    void setSampleRate (float newSampleRate);
    void setBpm (float newBpm);
    void parameterChanged (ParamId id, float value);

    /** Writes the block's unsmoothed signal; a stopped sequencer leaves the previous block there.

        An LFO that plays a table writes nothing either, and returns its oscillator for the caller to run.
    */
    ZuLfoUnit::Oscillator* generate (StereoBlock input, float* signal, std::optional<float> ppqPosition);

    bool isOn() const { return on; }
    float getSmoothingCoefficient() const { return smoothingCoefficient; }
    ModulatorReadout getReadout() const;

private:
    /** The parameter runs past the last type; those values run no generator. */
    enum class Type
    {
        lfo,
        envelopeFollower,
        stepSequencer,
        gridSequencer
    };

    void slotParameterChanged (ParamId id, float value);
    void lfoParameterChanged (ParamId id, float value);
    void followerParameterChanged (ParamId id, float value);
    void sequencerParameterChanged (ParamId id, float value);
    void updateTiming();
    void updateSmoothing();

    const std::size_t index;
    float sampleRate = defaultSampleRate;
    float bpm = defaultBpm;

    bool on = true;
    Type type = Type::lfo;
    float smoothingHz = 19.0f;
    float smoothingCoefficient = 0.0f;

    ZuLfoUnit lfo;
    ZuEnvFollowerUnit follower;
    ZuStepSeqUnit2 stepSequencer;
    ZuGridSeqUnit2 gridSequencer;
    std::optional<float> followerLevel;
};
} // namespace marvolen
