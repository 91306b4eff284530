/*
 * Opens a gate on the summed magnitudes of both channels and scales both by one envelope, which
 * keeps their balance. The envelope climbs linearly, stays at 1 while triggered and for one
 * release time longer, then falls linearly; a trigger during the fall starts the climb from the
 * gain reached. Times are kept in milliseconds and become steps per sample when a time knob or the
 * sample rate changes.
 */
#include "fx/dynamics/GateProc.h"

#include "fx/dynamics/DynamicsKnobs.h"

namespace marvolen
{
inline float ZuFxLib_GateProc::Envelope::next (bool triggered)
{
    if (stage == Stage::hold)
    {
        // With a holdLength of 3, three untriggered samples still pass at full gain, and the
        // fourth begins the release.
        holdLeft = triggered ? holdLength : holdLeft - 1;

        if (holdLeft >= 0)
            return 1.0f;

        stage = Stage::release;
    }

    if (stage == Stage::release && ! triggered)
        return gain = std::max (gain - releaseStep, 0.0f);

    // An attack runs to its end, whatever the signal does.
    gain += attackStep;
    // Tested ahead of the clamp below: once limited to 1, the gain could not show that the attack
    // has ended.
    stage = gain > 1.0f ? Stage::hold : Stage::attack;
    holdLeft = holdLength;
    return gain = std::min (gain, 1.0f);
}

ZuFxLib_GateProc::ZuFxLib_GateProc()
{
    reset();
}

void ZuFxLib_GateProc::sampleRateChanged()
{
    output.setSampleRate (getSampleRate());
    updateTimes();
}

void ZuFxLib_GateProc::updateTimes()
{
    const float releaseSamples = releaseMs * 0.001f * getSampleRate();
    envelope.attackStep = 1.0f / (attackMs * 0.001f * getSampleRate());
    envelope.releaseStep = 1.0f / releaseSamples;
    envelope.holdLength = static_cast<int> (std::lrint (releaseSamples));
}

void ZuFxLib_GateProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: threshold = dynamicsThreshold (value); return;
        case FxControl::knob2: attackMs = logCurve (value, 0.5f, 500.0f); return updateTimes();
        case FxControl::knob3: releaseMs = logCurve (value, 10.0f, 1500.0f); return updateTimes();
        case FxControl::knob4: return output.setGainKnob (value, maxDynamicsGainDb);
        case FxControl::knob5: return output.setDryWet (value);
        default: return;
    }
}

void ZuFxLib_GateProc::reset()
{
    clearNow();
    setParameter (FxControl::knob1, 0.5f);
    setParameter (FxControl::knob2, 0.3f);
    setParameter (FxControl::knob3, 0.5f);
    output.reset (1.0f);
}

void ZuFxLib_GateProc::processFx (StereoBlock block)
{
    auto gate = envelope;

    const auto wetFrame = [&] (Stereo input)
    {
        const Stereo level = magnitude (input);
        // The sum is compared, so two equal channels open the gate at half the threshold each.
        return input * gate.next (level[0] + level[1] >= threshold);
    };

    output.process (block, wetFrame);
    envelope = gate;
}
} // namespace marvolen
