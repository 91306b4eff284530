#pragma once

#include "dsp/DelayRing.h"

#include <algorithm>

namespace marvolen
{
/** Enough for the longest delay, the interpolator's second sample and a glide that rounds upwards. */
inline int echoRingLength (float longestSeconds, float sampleRate)
{
    return static_cast<int> (longestSeconds * sampleRate) + 8;
}

/** A delay line for each side, each read at its own fractional delay. */
class EchoLines
{
public:
    /** Allocates. */
    void prepare (float rate, Stereo longestSeconds)
    {
        sampleRate = rate;
        left.resize (echoRingLength (longestSeconds[0], rate));
        right.resize (echoRingLength (longestSeconds[1], rate));
        clear();
    }

    void clear()
    {
        left.clear();
        right.clear();
        interpolator = Stereo {};
    }

    /** For each sample i, reads the echo at nextSeconds() and writes what recirculate (i, echo) returns. */
    template <typename NextSeconds, typename Recirculate>
    void run (int numSamples, NextSeconds nextSeconds, Recirculate recirculate)
    {
        const float rate = sampleRate;
        Stereo state = interpolator;

        for (int i = 0; i < numSamples; ++i)
        {
            const Stereo delay = nextSeconds() * rate;
            const Stereo echo = allpassRead (left, AllpassDelay (delay[0]), right, AllpassDelay (delay[1]), state);
            const Stereo input = recirculate (i, echo);
            left.write (input[0]);
            right.write (input[1]);
        }

        interpolator = state;
    }

private:
    DelayRing left, right;
    Stereo interpolator {};
    float sampleRate = defaultSampleRate;
};

/** Echo lines whose times glide to their targets, half of the way every 80 ms, which bends the pitch like tape. */
class EchoLoop
{
public:
    /** Allocates. The times start from 0. */
    void prepare (float rate, Stereo longestSeconds)
    {
        lines.prepare (rate, longestSeconds);
        glidedSeconds = Stereo {};
        glideCoefficient = 0.693147f / std::max (1.0f, glideHalfLifeSeconds * rate);
    }

    void clear() { lines.clear(); }

    /** Ends the glide at once, at these times. */
    void endGlideAt (Stereo seconds) { glidedSeconds = seconds; }

    /** Where the glide has arrived by the end of the last block. */
    Stereo glided() const { return glidedSeconds; }

    /** For each sample i, reads the echo and writes what recirculate (i, echo) returns. */
    template <typename Recirculate>
    void run (int numSamples, Stereo targetSeconds, Recirculate recirculate)
    {
        Stereo seconds = glidedSeconds;
        const auto step = [targetSeconds, coefficient = glideCoefficient] (Stereo from)
        { return keepGliding (from, from + (targetSeconds - from) * coefficient, targetSeconds); };
        const auto glide = [&seconds, step] { return seconds = step (seconds); };

        // Once the glide has arrived, a block reads at one time.
        const Stereo first = step (seconds);

        if (first[0] == seconds[0] && first[1] == seconds[1])
            lines.run (
                numSamples, [first] { return first; }, recirculate);
        else
            lines.run (numSamples, glide, recirculate);

        glidedSeconds = seconds;
    }

private:
    static constexpr float glideHalfLifeSeconds = 0.08f;

    EchoLines lines;
    Stereo glidedSeconds {};
    float glideCoefficient = 0.0f;
};

/** Keeps a feedback path from building up an offset. */
class EchoDcBlocker
{
public:
    Stereo process (Stereo input)
    {
        lastOutput = input - lastInput + 0.995f * lastOutput;
        lastInput = input;
        return lastOutput;
    }

    void clear() { lastInput = lastOutput = Stereo {}; }

private:
    Stereo lastInput {}, lastOutput {};
};
} // namespace marvolen
