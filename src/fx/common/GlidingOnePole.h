#pragma once

#include "dsp/Curves.h"
#include "dsp/OnePole.h"
#include "dsp/Ramp.h"

namespace marvolen
{
/** A stereo one-pole whose cutoff glides to where it is set. A new one glides up from 0 Hz. */
class GlidingOnePole : public OnePole<Stereo>
{
public:
    /** Ends the glide at its target and clears the state. */
    void setSampleRate (float sampleRate)
    {
        glide.prepare (sampleRate, gainRampSeconds);
        OnePole::setSampleRate (sampleRate);
    }

    void glideTo (float hz) { glide.setTarget (hz); }

    /** Takes this block's step of the glide, and gives a copy for a loop to work on and assign back. */
    GlidingOnePole nextBlock()
    {
        if (const float hz = glide.next(); hz != getCutoff())
            setCutoff (hz);

        return *this;
    }

private:
    using OnePole::setCutoff;

    Ramp glide;
};

inline constexpr float undampedHz = 18000.0f;

/** The high damping of the distortions: from 18000 Hz down to 100 Hz. */
inline float highDampingHz (float knob)
{
    return undampedHz - mirroredAmountCurve (knob) * 17900.0f;
}
} // namespace marvolen
