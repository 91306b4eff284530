#pragma once

#include "dsp/OnePole.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

// Every delay of the reverb is far longer than four samples, so it computes four consecutive samples at once.
namespace marvolen
{
/** Four consecutive samples of one signal, the earliest in lane 0. */
using Quad = Lanes;
inline constexpr int quadLength = 4;

/** For what feeds back from one sample to the next: the results of step (i) for a quad's first count samples. */
template <typename Step>
[[gnu::always_inline]] inline auto stepThroughQuad (int count, Step step)
{
    using Sample = decltype (step (0));
    return std::array { step (0), count > 1 ? step (1) : Sample {}, count > 2 ? step (2) : Sample {},
                        count > 3 ? step (3) : Sample {} };
}

/** The reverb goes through a block in runs of at most this many samples, and its lines move on after each. */
inline constexpr int longestReverbRun = 128;

/** The reverb's lengths are given in samples at 44100 Hz, and keep their times at other rates. */
inline float reverbSeconds (int samplesAtDefaultRate)
{
    return static_cast<float> (samplesAtDefaultRate) / defaultSampleRate;
}

inline int reverbLength (int samplesAtDefaultRate, float sampleRate)
{
    return std::max (quadLength, static_cast<int> (samplesAtDefaultRate * double { sampleRate } / defaultSampleRate));
}

/** A delay line that never wraps: its past lies in one piece, which is moved back now and then.

    Positions count from the start of the current run. What is written beyond the run's end is overwritten by the next.
*/
class FxLib_DelayLine
{
public:
    /** Allocates. */
    void resize (int longestDelay)
    {
        length = longestDelay;
        samples.assign (static_cast<std::size_t> (2 * length + 8 * longestReverbRun), 0.0f);
        head = length;
    }

    /** Only the last length samples before the head can be read: what lies beyond it is written before it is read. */
    void clear() { std::fill_n (samples.begin() + head - length, length, 0.0f); }

    Quad read (int position, int delay) const
    {
        Quad quad;
        std::memcpy (&quad, &samples[head + position - delay], sizeof quad);
        return quad;
    }

    Quad readOldest (int position) const { return read (position, length); }
    void write (int position, Quad quad) { std::memcpy (&samples[head + position], &quad, sizeof quad); }

    Quad process (int position, Quad input)
    {
        write (position, input);
        return readOldest (position);
    }

    void endRun (int numSamples)
    {
        head += numSamples;

        if (head + longestReverbRun + quadLength > std::ssize (samples))
        {
            std::copy_n (samples.begin() + head - length, length, samples.begin());
            head = length;
        }
    }

private:
    std::vector<float> samples;
    int length = 0;
    int head = 0;
};

/** A Schroeder allpass around a line. */
class FxLib_AllpassDelay : public FxLib_DelayLine
{
public:
    Quad diffuse (int position, Quad input, float gain)
    {
        const Quad delayed = readOldest (position);
        const Quad recorded = delayed * gain + input + antiDenormal;
        write (position, recorded);
        return delayed - recorded * gain;
    }
};
} // namespace marvolen
