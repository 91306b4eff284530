#pragma once

#include "dsp/Lanes.h"

#include <cmath>
#include <numbers>

namespace marvolen
{
/** A stereo low-pass of 12 dB an octave, in transposed direct form II. */
class ButterworthLowpass
{
public:
    /** Clears the state. The filter is only stable below half the rate, so the cutoff is kept there. */
    void prepare (float cutoffHz, float sampleRate)
    {
        constexpr float inverseQ = 1.0f / 0.70710677f;

        const float n =
            1.0f / std::tan (std::numbers::pi_v<float> * std::fmin (cutoffHz, 0.49f * sampleRate) / sampleRate);
        b0 = 1.0f / (1.0f + inverseQ * n + n * n);
        a1 = b0 * 2.0f * (1.0f - n * n);
        a2 = b0 * (1.0f - inverseQ * n + n * n);
        clear();
    }

    /** Forgets the signal, and keeps the tuning. */
    void clear() { s1 = s2 = Stereo {}; }

    Stereo process (Stereo input)
    {
        const Stereo scaled = b0 * input;
        const Stereo output = scaled + s1;
        s1 = 2.0f * scaled - a1 * output + s2;
        s2 = scaled - a2 * output;
        return output;
    }

    /** After each block: a state within 1e-8 of 0 becomes 0, so that silence comes out as exact zeros. */
    void endBlock()
    {
        s1 = flushToZero (s1);
        s2 = flushToZero (s2);
    }

private:
    Stereo s1 {}, s2 {};
    float b0 = 0.0f, a1 = 0.0f, a2 = 0.0f;
};
} // namespace marvolen
