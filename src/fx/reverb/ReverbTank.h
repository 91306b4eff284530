#pragma once

#include "dsp/DelayRing.h"
#include "dsp/Ramp.h"
#include "fx/reverb/ReverbLines.h"

namespace marvolen
{
/** A plate's figure of eight. Each half feeds the other, and its output is taken before its last delay:

    input + other half -> swept allpass -> delay -> damping -> decay -> allpass -> delay -> decay -> other half
*/
class FxLib_ReverbTank
{
public:
    struct Output
    {
        Quad left, right;
    };

    FxLib_ReverbTank() { decayRamp.jumpTo (0.5f); }

    /** Allocates. */
    void setSampleRate (float rate);
    void setDecay (float gain) { decayRamp.setTarget (gain); }
    void setDamping (float hz) { dampingHz.setTarget (hz); }

    /** Forgets the signal: the lines, the damping and the interpolators. The decay, cutoff and sweep stay. */
    void clear();

    void beginBlock();
    void endRun (int numSamples);

    /** How many samples process may take before the sweep moves on; at least 1. */
    int samplesAtThisSweep() const { return samplesUntilSweep; }

    /** Takes the first count samples of the quad. */
    [[gnu::always_inline]] Output process (int position, Quad input, int count)
    {
        const Output newer { left.swept.read (position, left.sweptDelay),
                             right.swept.read (position, right.sweptDelay) };
        const Output older { left.swept.read (position, left.sweptDelay + 1),
                             right.swept.read (position, right.sweptDelay + 1) };
        const Output swept = stepBothHalves (
            count, [&] (int i)
            { return allpassReadStep (interpolators, frame (newer, i), frame (older, i), sweptCoefficients); });

        const Output delayed { left.firstDelay.readOldest (position), right.firstDelay.readOldest (position) };
        const Output damped = stepBothHalves (count, [&] (int i) { return damping.process (frame (delayed, i)); });

        // What crosses over was scaled a sample earlier, so a block's first sample takes the previous block's decay.
        const Quad fromLeft = left.lastDelay.readOldest (position) * crossDecay + antiDenormal;
        const Quad fromRight = right.lastDelay.readOldest (position) * crossDecay + antiDenormal;
        crossDecay = allLanes (decay);
        const Output output { left.record (position, input + fromRight, swept.left, damped.left * decay),
                              right.record (position, input + fromLeft, swept.right, damped.right * decay) };

        if ((samplesUntilSweep -= count) == 0)
            moveSweep();

        return output;
    }

private:
    struct Half
    {
        /** Fills the four lines from what has been read out of them, and returns the half's output. */
        Quad record (int position, Quad input, Quad sweptTap, Quad decayed)
        {
            constexpr float sweptGain = 0.7f, diffusion = 0.51f;

            const Quad recorded = sweptTap * sweptGain + input;
            swept.write (position, recorded);
            firstDelay.write (position, sweptTap - recorded * sweptGain);

            const Quad output = diffuser.diffuse (position, decayed, diffusion);
            lastDelay.write (position, output);
            return output;
        }

        FxLib_DelayLine swept, firstDelay, lastDelay;
        FxLib_AllpassDelay diffuser;
        int sweptDelay = 0;
    };

    static Stereo frame (const Output& quads, int i)
    {
        const Lanes pair =
            i < 2 ? _mm_unpacklo_ps (quads.left, quads.right) : _mm_unpackhi_ps (quads.left, quads.right);
        return i % 2 == 0 ? pair : _mm_movehl_ps (pair, pair);
    }

    template <typename Step>
    [[gnu::always_inline]] static Output stepBothHalves (int count, Step step)
    {
        const auto frames = stepThroughQuad (count, step);
        const Lanes early = _mm_unpacklo_ps (frames[0], frames[1]), late = _mm_unpacklo_ps (frames[2], frames[3]);
        return { _mm_movelh_ps (early, late), _mm_movehl_ps (late, early) };
    }

    std::array<FxLib_DelayLine*, 8> allLines();
    void moveSweep();

    Half left, right;
    Stereo interpolators {}, sweptCoefficients {};
    Quad crossDecay {};
    OnePoleLowpass damping;
    Ramp decayRamp, dampingHz;
    float decay = 0.0f;
    float sampleRate = defaultSampleRate;
    float sweepPhase = 0.0f;
    int samplesUntilSweep = 0;
};
} // namespace marvolen
