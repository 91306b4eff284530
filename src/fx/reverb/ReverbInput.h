#pragma once

#include "dsp/DelayRing.h"
#include "dsp/Ramp.h"
#include "fx/reverb/ReverbLines.h"

namespace marvolen
{
/** The way into the tank: pre-delay, a low-pass and four diffusers in series. */
class FxLib_ReverbInput
{
public:
    static constexpr float longestPreDelaySeconds = 0.5f;

    /** Allocates. */
    void setSampleRate (float rate);
    void setPreDelay (float seconds) { preDelaySeconds.setTarget (seconds); }

    /** Forgets the signal: the pre-delay, its interpolator, the low-pass and the diffusers. */
    void clear();

    void beginBlock();
    void endRun (int numSamples);

    /** Takes the first count samples of the quad. */
    [[gnu::always_inline]] Quad process (int position, Quad input, int count)
    {
        preDelayLine.write (position, input);
        const Quad newer = preDelayLine.read (position, preDelay.whole);
        const Quad older = preDelayLine.read (position, preDelay.whole + 1);

        const auto filtered = stepThroughQuad (
            count, [&] (int i)
            { return lowpass.lowpass (allpassReadStep (interpolator, newer[i], older[i], preDelay.coefficient)); });

        Quad signal { filtered[0], filtered[1], filtered[2], filtered[3] };
        signal = diffusers[0].diffuse (position, signal, earlyDiffusion);
        signal = diffusers[1].diffuse (position, signal, earlyDiffusion);
        signal = diffusers[2].diffuse (position, signal, lateDiffusion);
        return diffusers[3].diffuse (position, signal, lateDiffusion);
    }

private:
    /** Until a pre-delay is set, the line hands on the sample before. */
    static AllpassDelay previousSample()
    {
        AllpassDelay delay (0.0f);
        delay.coefficient = 0.0f;
        return delay;
    }

    static constexpr float earlyDiffusion = 0.75f;
    static constexpr float lateDiffusion = 0.625f;

    float sampleRate = defaultSampleRate;
    Ramp preDelaySeconds;
    AllpassDelay preDelay = previousSample();
    FxLib_DelayLine preDelayLine;
    float interpolator = 0.0f;
    FxLib_OnePoleTpt lowpass { 8000.0f };
    std::array<FxLib_AllpassDelay, 4> diffusers;
};
} // namespace marvolen
