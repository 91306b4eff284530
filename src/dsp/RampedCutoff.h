#pragma once

#include "dsp/OnePole.h"
#include "dsp/Ramp.h"

namespace marvolen
{
/** The coefficient of a one-pole cut whose frequency ramps. */
class RampedCutoff
{
public:
    /** The ramp gets the number of steps that it has at rampRate, and ends at its target. */
    void prepare (float sampleRate, float rampRate)
    {
        ramp.prepare (rampRate, gainRampSeconds);
        samplePeriod = 1.0f / sampleRate;
        coefficient = onePoleCoefficient (ramp.getTarget(), samplePeriod);
    }

    /** Straight there, before the rate is known. */
    void jumpTo (float hz) { ramp.jumpTo (hz); }

    void setTarget (float hz) { ramp.setTarget (hz); }

    float next()
    {
        if (ramp.isMoving())
            coefficient = onePoleCoefficient (ramp.next(), samplePeriod);

        return coefficient;
    }

private:
    Ramp ramp;
    float samplePeriod = 0.0f;
    float coefficient = 0.0f;
};
} // namespace marvolen
