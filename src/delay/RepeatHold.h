#pragma once

#include "delay/parts/LinePair.h"
#include "dsp/Ramp.h"

namespace marvolen
{
/** Two phases that run from 0 to below 1, each at its own rate. */
class RampPhasor
{
public:
    void setFrequency (Stereo hz, float sampleRate) { increment = hz / sampleRate; }
    void reset() { phase = Stereo {}; }

    Stereo next()
    {
        phase += increment;
        return phase -= toFloats (toInts (phase));
    }

private:
    Stereo phase {}, increment {};
};

/** Records what enters a pair of lines, and on demand loops the last delay period of each through a window. */
class RepeatHold
{
public:
    RepeatHold();

    /** Allocates, and forgets the recording. */
    void prepare (float newSampleRate);

    void setOn (bool shouldHold);
    void setReverse (bool shouldReverse) { reverse = shouldReverse; }

    /** Takes this block's step and returns the live signal's share: 1 while recording, 0 while holding.

        A line's period is its time by the factor. Loops keep the length that they start with but follow the period in
        their rate, so a time change bends their pitch.
    */
    float beginBlock (Stereo lineSeconds, float timeFactor);

    /** For every sample while the live share is 1 or more. */
    void record (Stereo frame)
    {
        phasor.next();
        recording.write (frame);
    }

    /** For every sample while the live share is below 1. */
    Stereo play();

private:
    struct Lowpass
    {
        Stereo process (Stereo input);

        float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
        Stereo s1 {}, s2 {};
    };

    float sampleRate = defaultSampleRate;
    bool starting = false;
    bool reverse = false;
    Ramp liveShare;

    LinePair recording;
    Stereo loopLength {};
    RampPhasor phasor;
    Lowpass lowpass;
};
} // namespace marvolen
