#pragma once

#include "dsp/Curves.h"
#include "dsp/OnePole.h"
#include "dsp/RampedCutoff.h"

#include <array>

namespace marvolen
{
/** The cutoff that a damping knob asks for: openHz at 0, down to 300 Hz at 1. */
inline float dampingCutoffHz (float knob, float openHz)
{
    constexpr float lowestHz = 300.0f;
    return lowestHz + (openHz - lowestHz) * amountCurve (1.0f - knob);
}

/** A low-pass on the echo that is off at knob 0, and a watch for blocks whose echo is too faint to be added.

    Each side's cutoff glides on its own: while the filter is off, a side moves on only in the blocks where its echo is
    silent. It is small, so a loop can work on a local copy.
*/
class EchoDamping
{
public:
    explicit EchoDamping (float silenceThreshold) : threshold (silenceThreshold)
    {
        for (auto& side : cutoffs)
            side.jumpTo (openHz);
    }

    void setSampleRate (float sampleRate)
    {
        for (int side : { 0, 1 })
        {
            cutoffs[side].prepare (sampleRate, sampleRate);
            coefficient[side] = cutoffs[side].next();
        }
    }

    void setAmount (float knob)
    {
        isActive = isOn (knob);

        for (auto& side : cutoffs)
            side.setTarget (dampingCutoffHz (knob, openHz));
    }

    /** Forgets the signal, and keeps the cutoffs where they are. */
    void clear() { state = peak = Stereo {}; }

    void beginBlock()
    {
        peak = Stereo {};

        if (isActive)
            for (int side : { 0, 1 })
                stepCutoff (side);
    }

    Stereo process (Stereo echo)
    {
        peak = _mm_max_ps (peak, magnitude (echo));
        return isActive ? onePoleStep (state, echo, coefficient) : echo;
    }

    /** 1 for a side whose echo could be heard in this block and 0 for a silent one, whose filter comes to rest. */
    Stereo endBlock()
    {
        const Stereo audible = peak > threshold ? allLanes (1.0f) : Stereo {};
        state = isActive ? state * audible : Stereo {};

        if (! isActive)
            for (int side : { 0, 1 })
                if (audible[side] == 0.0f)
                    stepCutoff (side);

        return audible;
    }

private:
    static constexpr float openHz = 18000.0f;

    void stepCutoff (int side) { coefficient[side] = cutoffs[side].next(); }

    Stereo state {}, peak {}, coefficient {};
    std::array<RampedCutoff, 2> cutoffs;
    float threshold;
    bool isActive = false;
};
} // namespace marvolen
