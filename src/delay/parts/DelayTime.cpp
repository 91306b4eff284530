/*
 * Works out a line's time and passes it on in two stages: a ramp that steps once a block, then a
 * glide for every sample that adds the modulation. A change of range, knob, sync or tempo gives
 * the ramp a new target.
 */
#include "delay/parts/DelayTime.h"

#include "delay/DelayModeBase.h"

namespace marvolen
{
DelayTime::DelayTime()
{
    prepare (defaultSampleRate);
    updateDelayTime();
}

void DelayTime::prepare (float sampleRate)
{
    ramp.prepare (sampleRate, timeRampSeconds);
    glide.prepare (sampleRate);
}

bool DelayTime::setParameter (int number, float value)
{
    using enum Marvolen_DelayModeBase::Parameter;

    switch (number)
    {
        case timeRange: range = static_cast<int> (value); break;
        case delayTime: knob = value; break;
        case timeSync: syncOn = isOn (value); break;

        case timeMod1:
        // The depths leave the ramp's target alone, so false spares the feedback a dip.
        case timeMod2: glide.setDepth (number - timeMod1, value); return false;

        default: return false;
    }

    updateDelayTime();
    return true;
}

void DelayTime::setBpm (float newBpm)
{
    bpm = newBpm;
    updateDelayTime();
}

// Uses the time being ramped to, not the one reached: a target of 1 s gives about 0.81.
float DelayTime::getDipGain() const
{
    // From 0.99 at 30 ms to 0.4 at 3.2 s.
    return 0.99f - (ramp.getTarget() - 0.03f) * 0.59f / 3.17f;
}

void DelayTime::updateDelayTime()
{
    ramp.setTarget (delayTimeSeconds (range, knob, syncOn, bpm));
}
} // namespace marvolen
