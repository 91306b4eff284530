/*
 * Turns the shared settings into ramps that move one step a block, and mixes an effect's echo into
 * the signal. In processFx an effect takes nextSeconds() and nextFeedback() once each, fills
 * echoBuffer() with a frame per sample and then calls addEcho. A new time also pulls the feedback
 * down to the voicing's dip depth, from where nextDip lets it climb back to 1.
 */
#include "fx/echo/EchoProc.h"

#include "dsp/Curves.h"

namespace marvolen
{
namespace
{
/** A dip climbs back as soon as it has reached its depth. */
float nextDip (Ramp& dip)
{
    const float factor = dip.next();

    if (! dip.isMoving())
        dip.setTarget (1.0f);

    return factor;
}
} // namespace

float freeEchoSeconds (float knob)
{
    return logCurve (knob, shortestEchoSeconds, 1.0f);
}

// prepareOwnState is pure virtual here, so the effect's own constructor has to call it. The ramps
// are prepared before the time is set, because preparing a ramp ends it at its target.
EchoProc::EchoProc (const Voicing& effectVoicing) : voicing (effectVoicing), timeKnob (voicing.initialTimeKnob)
{
    feedback.jumpTo (0.5f);
    level.jumpTo (0.5f);

    for (int side : { 0, 1 })
    {
        dips[side].jumpTo (1.0f);
        panGains[side].jumpTo (voicing.initialPanGain);
    }

    prepareRamps (voicing.initialDipRampSeconds);
    growBuffers();
    updateDelayTime();
}

void EchoProc::prepareRamps (double dipRampSeconds)
{
    seconds.prepare (getSampleRate(), voicing.timeRampSeconds);

    for (auto* gain : { &feedback, &level, &panGains[0], &panGains[1] })
        gain->prepare (getSampleRate(), gainRampSeconds);

    for (auto& dip : dips)
        dip.prepare (getSampleRate(), dipRampSeconds);
}

void EchoProc::sampleRateChanged()
{
    // The gain of the last block stays, so the next block glides from it to the settings.
    settleRamps();
    prepareOwnState (getSampleRate());
}

void EchoProc::settleRamps()
{
    prepareRamps (voicing.dipRampSeconds);
}

void EchoProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1: timeKnob = value; return updateDelayTime();
        case FxControl::button1: synced = isOn (value); return updateDelayTime();
        case FxControl::knob5: return level.setTarget (value);
        default: return setOwnParameter (control, value);
    }
}

void EchoProc::reset()
{
    synced = false;
    timeKnob = 0.5f;
    updateDelayTime();
    level.setTarget (0.5f);
    outputGain = allLanes (0.5f);
    resetOwnState();
}

// Every call starts a dip, also one that leaves the time as it was. A synced division of 5 s is
// held to 4 s.
void EchoProc::updateDelayTime()
{
    seconds.setTarget (synced
                           ? clip (tempoDivisionSeconds (timeKnob, getBpm()), shortestEchoSeconds, longestEchoSeconds)
                           : voicing.freeSeconds (timeKnob));

    for (auto& dip : dips)
        dip.setTarget (voicing.dipDepth);
}

// Keeps the summed power of the sides about even: knob 0.5 gives both about 0.707, and 0.25 gives
// about 0.866 and 0.5.
void EchoProc::setPan (float knob)
{
    panGains[0].setTarget (approxSqrt (1.0f - knob));
    panGains[1].setTarget (approxSqrt (knob));
}

EchoProc::Feedback EchoProc::nextFeedback()
{
    return { allLanes (feedback.next()), Stereo { nextDip (dips[0]), nextDip (dips[1]) } };
}

void EchoProc::addEcho (StereoBlock block, Stereo audible)
{
    // Asked before next(), which may end a ramp: a silent side would otherwise miss the ramp's
    // last step.
    const bool levelMoves = level.isMoving();
    const std::array<bool, 2> gainMoves { levelMoves || panGains[0].isMoving(), levelMoves || panGains[1].isMoving() };
    const Stereo endGain = level.next() * Stereo { panGains[0].next(), panGains[1].next() };
    // From 0 to 1 over 4 samples the gains are 0, 0.25, 0.5 and 0.75, and the next block starts at
    // 1.
    const Stereo gainStep = (endGain - outputGain) / static_cast<float> (block.numSamples);
    const Stereo makeUp = voicing.makeUpGain * audible;
    const Stereo* echo = echoes.data();
    Stereo gain = outputGain;

    for (int i = 0; i < block.numSamples; ++i, gain += gainStep)
        block.setFrame (i, block.frame (i) + echo[i] * makeUp * gain);

    // A side left out keeps the gain it had, unless its level or pan is still on the way.
    for (int side : { 0, 1 })
        if (audible[side] != 0.0f || gainMoves[side])
            outputGain[side] = endGain[side];
}
} // namespace marvolen
