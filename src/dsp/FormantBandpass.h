#pragma once

#include "dsp/OnePole.h"

namespace marvolen
{
/** A second-order band-pass with a Q of 7 and unit gain at its centre, silent until it is given a frequency.

    With Lanes it is a bank of formants, each at its own frequency. It is small, so a loop can work on a local copy.
*/
template <typename Sample>
class FxLib_FormantBandpass
{
public:
    /** Keeps the centre frequency and the state. */
    void setSampleRate (float sampleRate)
    {
        samplePeriod = 1.0f / sampleRate;
        setFrequency (centreFrequency);
    }

    void setFrequency (Sample hz)
    {
        constexpr float inverseQ = 1.0f / 7.0f;

        const Sample tangent = tanApprox (3.1415927f * hz * samplePeriod);
        const Sample square = tangent * tangent;
        const Sample width = tangent * inverseQ;
        const Sample norm = 1.0f / (width + 1.0f + square);

        centreFrequency = hz;
        b0 = width * norm;
        a1 = 2.0f * (square - 1.0f) * norm;
        a2 = (1.0f - width + square) * norm;
    }

    /** Ends the ringing and keeps the tuning. */
    void reset() { s1 = s2 = Sample {}; }

    /** Transposed direct form II, with b1 = 0 and b2 = -b0. */
    Sample process (Sample input)
    {
        const Sample scaled = b0 * input;
        const Sample output = scaled + s1;
        s1 = flushToZero (s2 - a1 * output);
        s2 = flushToZero (-scaled - a2 * output);
        return output;
    }

private:
    Sample s1 {}, s2 {};
    Sample b0 {}, a1 {}, a2 {};
    Sample centreFrequency {};
    float samplePeriod = 1.0f / defaultSampleRate;
};
} // namespace marvolen
