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
    prepareRamps (voicing.dipRampSeconds);
    outputGain = level.getTarget() * Stereo { panGains[0].getTarget(), panGains[1].getTarget() };
    prepareOwnState (getSampleRate());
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

void EchoProc::updateDelayTime()
{
    seconds.setTarget (synced
                           ? clip (tempoDivisionSeconds (timeKnob, getBpm()), shortestEchoSeconds, longestEchoSeconds)
                           : voicing.freeSeconds (timeKnob));

    for (auto& dip : dips)
        dip.setTarget (voicing.dipDepth);
}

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
    const Stereo endGain = level.next() * Stereo { panGains[0].next(), panGains[1].next() };
    const Stereo gainStep = (endGain - outputGain) / static_cast<float> (block.numSamples);
    const Stereo makeUp = voicing.makeUpGain * audible;
    const Stereo* echo = echoes.data();
    Stereo gain = outputGain;

    for (int i = 0; i < block.numSamples; ++i, gain += gainStep)
        block.setFrame (i, block.frame (i) + echo[i] * makeUp * gain);

    outputGain = endGain;
}
} // namespace marvolen
