#pragma once

#include "dsp/DelayRing.h"

namespace marvolen
{
/** Where four allpass reads stand, as an AllpassDelay in each lane, and what they remember. */
struct ReadHeads
{
    /** Not below shortestDelay, which the modes' own limits keep well clear of. */
    void moveTo (Lanes delayInSamples)
    {
        const Lanes delay = _mm_max_ps (delayInSamples, allLanes (shortestDelay));
        const IntLanes below = toInts (delay);
        const Lanes belowCoefficient = 1.0f - (delay - toFloats (below));

        // A whole delay is read as the sample before it at a coefficient of 0, which gives that very sample and
        // keeps nothing of the state, as allpassReadStep does, at no cost to the read itself.
        const IntLanes isWhole = belowCoefficient == 1.0f;
        whole = below + isWhole;
        coefficient = isWhole ? Lanes {} : belowCoefficient;
    }

    void reset() { state = Lanes {}; }

    // A whole delay is read from the frame before it, and LinePair must find that frame one frame back at least.
    static constexpr float shortestDelay = 2.0f;

    IntLanes whole {};
    Lanes coefficient {};
    Lanes state {};
};

/** Two delay lines that are written together. They share a ring, so that one load fetches all that a tap needs.

    A read comes before this frame's write, and reaches at least one frame back.
*/
class LinePair
{
public:
    /** Allocates, and leaves the lines empty. */
    void prepare (float sampleRate, float longestSeconds)
    {
        ring.resize (2 * (static_cast<int> (sampleRate * longestSeconds) + 2));
    }

    void clear() { ring.clear(); }

    void write (Stereo frame)
    {
        ring.write (frame[0]);
        ring.write (frame[1]);
    }

    /** Each line at its own delay. */
    Stereo read (ReadHeads& heads) const
    {
        const Lanes left = neighbours (heads.whole[0]);
        const Lanes right = neighbours (heads.whole[1]);
        const Lanes both = __builtin_shuffle (left, right, IntLanes { 0, 2, 5, 7 });
        return allpassStep (heads.state, __builtin_shuffle (both, IntLanes { 1, 3, 1, 3 }),
                            __builtin_shuffle (both, IntLanes { 0, 2, 0, 2 }), heads.coefficient);
    }

    /** Two stereo taps, one in lanes 0 and 1 and one in lanes 2 and 3. Both sides of a tap have the same delay. */
    Lanes readTwoTaps (ReadHeads& heads) const
    {
        const Lanes first = neighbours (heads.whole[0]);
        const Lanes second = neighbours (heads.whole[2]);
        return allpassStep<Lanes> (heads.state, _mm_movehl_ps (second, first), _mm_movelh_ps (first, second),
                                   heads.coefficient);
    }

    /** One sample of line 0 or 1, without interpolation. Any delay is safe. */
    float readWhole (int line, int delay) const { return ring.read (2 * delay - line); }

private:
    /** The frame before the one at this delay, then that one. */
    Lanes neighbours (int delay) const { return ring.readFour (2 * delay + 2); }

    DelayRing ring;
};

/** Both sides' sum at equal power, in every lane. */
inline Stereo monoSum (Stereo frame)
{
    return allLanes ((frame[0] + frame[1]) * 0.707f);
}
} // namespace marvolen
