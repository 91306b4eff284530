#pragma once

#include "dsp/OnePole.h"

#include <vector>

namespace marvolen
{
/** One delay line. It knows how much has been written since it was last cleared, so clearing costs nothing. */
class DelayRing
{
public:
    /** Allocates, and leaves the ring empty. */
    void resize (int newLength)
    {
        samples.assign (static_cast<std::size_t> (newLength), 0.0f);
        length = newLength;
        clear();
    }

    void clear() { writePosition = filled = 0; }
    int size() const { return length; }

    void write (float sample)
    {
        samples[static_cast<std::size_t> (writePosition)] = sample;
        writePosition = writePosition + 1 < length ? writePosition + 1 : 0;
        filled += filled < length;
    }

    /** What was written that many samples ago, 1 being the latest. Any delay is safe: outside the ring is silence. */
    float read (int delay) const
    {
        if (static_cast<unsigned> (delay) - 1u >= static_cast<unsigned> (filled))
            return 0.0f;

        const int index = writePosition - delay;
        return samples[static_cast<std::size_t> (index < 0 ? index + length : index)];
    }

    /** Four neighbours from the oldest on: read (delay) to read (delay - 3), for a delay of at least 4. */
    Lanes readFour (int delay) const
    {
        const int index = writePosition - delay;

        if (index >= 0)
            return _mm_loadu_ps (samples.data() + index);

        if (index <= -4 && delay <= filled) [[likely]]
            return _mm_loadu_ps (samples.data() + (index + length));

        Lanes four {};

        for (int i = 0; i < 4; ++i)
            four = Lanes { four[1], four[2], four[3], read (delay - i) };

        return four;
    }

private:
    std::vector<float> samples;
    int length = 0;
    int writePosition = 0;
    int filled = 0;
};

/** A delay, not below 0, as whole samples and the coefficient of the allpass that makes up the fraction. */
struct AllpassDelay
{
    explicit AllpassDelay (float delayInSamples)
        : whole (static_cast<int> (delayInSamples)),
          // The coefficient is 1 - fraction, not the textbook (1 - f) / (1 + f): presets are voiced on it.
          coefficient (1.0f - (delayInSamples - static_cast<float> (whole)))
    {
    }

    int whole;
    float coefficient;
};

/** One step of the interpolating allpass over two neighbouring samples, for one tap or for Lanes of them. */
template <typename Sample>
Sample allpassStep (Sample& state, Sample newer, Sample older, Sample coefficient)
{
    const Sample output = coefficient * newer + older - coefficient * state;
    state = output + antiDenormal;
    return output;
}

/** allpassStep as the read of a line, whose newer sample lies at the whole delay and the older one a sample further.

    At a coefficient of exactly 1 the delay is whole, and there the allpass's pole lies on the unit circle: what it
    rounds would never die away but add up into a tone at half the rate. So there the read is the newer sample
    itself, and the state keeps no error. Elsewhere it is allpassStep to the bit.
*/
template <typename Sample>
Sample allpassReadStep (Sample& state, Sample newer, Sample older, Sample coefficient)
{
    const auto isWhole = coefficient == 1.0f;

    if (! anyLane (isWhole)) [[likely]]
        return allpassStep (state, newer, older, coefficient);

    const Sample output = isWhole ? newer : coefficient * newer + older - coefficient * state;
    state = output + antiDenormal;
    return output;
}

/** Reads a tap at a fractional delay, before this sample's write. The state belongs to the tap. */
inline float allpassRead (const DelayRing& ring, AllpassDelay delay, float& state)
{
    return allpassReadStep (state, ring.read (delay.whole), ring.read (delay.whole + 1), delay.coefficient);
}

/** The same for a pair of lines, each at its own delay. */
inline Stereo allpassRead (const DelayRing& left, AllpassDelay leftDelay, const DelayRing& right,
                           AllpassDelay rightDelay, Stereo& state)
{
    return allpassReadStep (state, Stereo { left.read (leftDelay.whole), right.read (rightDelay.whole) },
                            Stereo { left.read (leftDelay.whole + 1), right.read (rightDelay.whole + 1) },
                            Stereo { leftDelay.coefficient, rightDelay.coefficient });
}
} // namespace marvolen
