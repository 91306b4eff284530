#pragma once

#include "dsp/Lanes.h"

namespace marvolen
{
/** A phase that climbs from 0 to 1 and wraps, and a partner that keeps a set distance from it. */
class FxLib_LfoPhasor
{
public:
    /** Takes a frequency from 0 up to the sample rate. */
    void setFrequency (float hz, float sampleRate) { increment = hz / sampleRate; }
    void setPartnerOffset (float cycles) { partnerOffset = cycles; }
    void setWide (bool wide) { setPartnerOffset (wide ? 0.5f : 0.0f); }
    void restart() { phase = 0.0f; }

    /** Moves on by one sample; gives the phase on the left and its partner on the right. */
    Stereo next()
    {
        phase = wrap (phase + increment);
        return Stereo { phase, wrap (phase + partnerOffset) };
    }

    void skip (int numSamples)
    {
        for (int i = 0; i < numSamples; ++i)
            next();
    }

private:
    static float wrap (float value) { return value > 1.0f ? value - 1.0f : value; }

    float phase = 0.0f;
    float increment = 0.0f;
    float partnerOffset = 0.0f;
};

/** The shape of most sweeps: 0 at both ends of a cycle, where it lingers, and 1 in the middle. */
inline Stereo squaredTriangle (Stereo phase)
{
    const Stereo triangle = 1.0f - 2.0f * magnitude (phase - 0.5f);
    return triangle * triangle;
}
} // namespace marvolen
