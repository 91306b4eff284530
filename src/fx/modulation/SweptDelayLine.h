#pragma once

#include "dsp/DelayRing.h"

namespace marvolen
{
/** A short stereo delay line with one tap, which each channel moves on its own. */
class SweptDelayLine
{
public:
    /** Allocates, and leaves the line empty. */
    void setLongestDelay (float samples)
    {
        constexpr int interpolationMargin = 4;

        for (auto* ring : { &left, &right })
            ring->resize (static_cast<int> (samples) + interpolationMargin);
    }

    void clear()
    {
        left.clear();
        right.clear();
        allpassState = Stereo {};
    }

    /** Once a frame, before the write. */
    Stereo read (Stereo delayInSamples)
    {
        return allpassRead (left, AllpassDelay (delayInSamples[0]), right, AllpassDelay (delayInSamples[1]),
                            allpassState);
    }

    void write (Stereo frame)
    {
        left.write (frame[0]);
        right.write (frame[1]);
    }

private:
    DelayRing left, right;
    Stereo allpassState {};
};
} // namespace marvolen
