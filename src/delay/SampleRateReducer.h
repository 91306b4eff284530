#pragma once

#include "dsp/Lanes.h"

namespace marvolen
{
/** Holds both channels from one turn of its phase to the next. */
class ZuSampleRateReducer
{
public:
    /** A step of 1 passes every frame, a step of 0.01 every hundredth. */
    Stereo process (Stereo input, float step)
    {
        phase += step;

        if (phase >= 1.0f)
            held = input;

        while (phase >= 1.0f)
            phase -= 1.0f;

        return held;
    }

    void reset() { held = Stereo {}; }

private:
    Stereo held {};
    float phase = 1.0f;
};
} // namespace marvolen
