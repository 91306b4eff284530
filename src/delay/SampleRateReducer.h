#pragma once

#include "dsp/Lanes.h"

namespace marvolen
{
/** A frame divided by its envelope, and that envelope, which brings it back to its own level. */
struct NormalisedFrame
{
    Stereo value, envelope;
};

/** Holds both channels from one turn of its phase to the next. */
class ZuSampleRateReducer
{
public:
    /** A step of 1 passes every frame, a step of 0.01 every hundredth. */
    NormalisedFrame process (NormalisedFrame input, float step)
    {
        phase += step;

        if (phase >= 1.0f)
            held = input;

        while (phase >= 1.0f)
            phase -= 1.0f;

        return held;
    }

    /** Drops the held frame: until the next one is taken, silence is held. */
    void reset() { held = NormalisedFrame {}; }

private:
    NormalisedFrame held {};
    float phase = 1.0f;
};
} // namespace marvolen
