/*
 * Feeds the mean of both channels through the input stage and the tank, then adds the wet signal
 * to each channel in place. A block is cut into runs of up to 128 samples, and these into quads;
 * the delay lines move on after a run, so positions start again at 0. The mix ramp gives one value
 * a block, and outputGain remembers where the last block ended, so that the gain can move evenly
 * in between.
 */
#include "fx/reverb/ReverbProc.h"

#include "dsp/Curves.h"

namespace marvolen
{
namespace
{
constexpr float makeUpGain = 1.35f;

[[gnu::always_inline]] inline Quad loadQuad (const float* samples, int count)
{
    // Lanes past the count are left at 0, and memory past it is not touched.
    Quad quad {};
    std::memcpy (&quad, samples, sizeof (float) * static_cast<std::size_t> (count));
    return quad;
}

[[gnu::always_inline]] inline void storeQuad (float* samples, int count, Quad quad)
{
    std::memcpy (samples, &quad, sizeof (float) * static_cast<std::size_t> (count));
}
} // namespace

ZuFxLib_ReverbProc::ZuFxLib_ReverbProc()
{
    mix.jumpTo (0.5f);
    sampleRateChanged();
    setParameter (FxControl::knob2, 0.5f);
    setParameter (FxControl::knob3, 0.5f);
}

void ZuFxLib_ReverbProc::sampleRateChanged()
{
    input.setSampleRate (getSampleRate());
    tank.setSampleRate (getSampleRate());
    mix.prepare (getSampleRate(), gainRampSeconds);
}

void ZuFxLib_ReverbProc::setParameter (FxControl control, float value)
{
    switch (control)
    {
        case FxControl::knob1:
            return input.setPreDelay (logCurve (value, 0.001f, FxLib_ReverbInput::longestPreDelaySeconds));
        // The decay runs from 0.3 to about 0.98, and so stays below 1.
        case FxControl::knob2: return tank.setDecay (0.68f * approxSqrt (value) + 0.3f);
        case FxControl::knob3:
            // Falls from 1900 Hz at 0 to 800 Hz at 1, slowly at first: 0.5 gives about 1613 Hz.
            return tank.setDamping (800.0f + 1100.0f * (1.0f - (std::pow (8.0f, value) - 1.0f) / 7.0f));
        case FxControl::knob4: return mix.setTarget (value);
        default: return;
    }
}

void ZuFxLib_ReverbProc::reset()
{
    setParameter (FxControl::knob1, 0.3f);

    for (const auto knob : { FxControl::knob2, FxControl::knob3, FxControl::knob4 })
        setParameter (knob, 0.5f);

    outputGain = 0.5f;
    clearNow();
}

void ZuFxLib_ReverbProc::processFx (StereoBlock block)
{
    const float endGain = mix.next();
    // Going from 0.5 to 0.6 over 100 samples, the step is 0.001.
    const float gainStep = (endGain - outputGain) / static_cast<float> (block.numSamples);

    float gain = outputGain;

    input.beginBlock();
    tank.beginBlock();

    for (int start = 0; start < block.numSamples; start += longestReverbRun)
        processRun ({ block.left + start, block.right + start, std::min (longestReverbRun, block.numSamples - start) },
                    gain, gainStep);

    // The exact end is kept, not the running sum, so rounding does not build up from block to
    // block.
    outputGain = endGain;
}

void ZuFxLib_ReverbProc::processRun (StereoBlock run, float& gain, float gainStep)
{
    const auto processQuad = [&](int position, int count) __attribute__ ((always_inline))
    {
        const Quad left = loadQuad (run.left + position, count);
        const Quad right = loadQuad (run.right + position, count);
        const auto wet = tank.process (position, input.process (position, (left + right) * 0.5f, count), count);
        // The gain takes its step sample by sample, and so rounds as a sum does.
        Quad gains {};

        for (int i = 0; i < count; ++i, gain += gainStep)
            gains[i] = gain;

        storeQuad (run.left + position, count, left + wet.left * makeUpGain * gains);
        storeQuad (run.right + position, count, right + wet.right * makeUpGain * gains);
    };

    for (int position = 0; position < run.numSamples;)
    {
        // The tank can cut a quad short in mid-run, so the next may start at a position that is
        // not a multiple of four.
        const int count = std::min ({ quadLength, run.numSamples - position, tank.samplesAtThisSweep() });

        // The usual case is spelt out so that the compiler builds it without any test of the count.
        if (count == quadLength)
            processQuad (position, quadLength);
        else
            processQuad (position, count);

        position += count;
    }

    input.endRun (run.numSamples);
    tank.endRun (run.numSamples);
}
} // namespace marvolen
