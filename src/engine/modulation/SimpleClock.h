#pragma once

#include "engine/modulation/ModGenBase.h"

namespace marvolen
{
/** The sequencers' clock: counts notes of one value through a cycle that is locked to the song position. */
class ZuSimpleClock2 : public Marvolen_ModGenBase
{
public:
    ZuSimpleClock2();

    /** From 0 for 1/128 to 19 for a whole note, by rising length. */
    void setRate (int newRateIndex);

protected:
    void setStepsPerCycle (int numSteps);
    void syncToPosition (float ppqPosition) { phase = phaseAt (ppqPosition); }

    /** Advances by one sample and returns the step of the cycle. */
    int tick()
    {
        phase += getIncrement();

        if (phase >= 1.0f)
            phase -= 1.0f;

        return static_cast<int> (stepScale * phase);
    }

private:
    float computeIncrement() const override;

    int rateIndex = 7;
    float phase = 0.0f;
    float incrementScale = 0.0f;
    float stepScale = 0.0f;
};
} // namespace marvolen
