/*
 * Loops a stretch of recorded sound. The caller records while the live share is 1 and calls play
 * below that, so the recording stands still while a falling delay sweeps over one period of it.
 * Both record and play step the same phasor, so a loop enters at whatever phase is running. setOn
 * only prepares the fade and raises a flag; the next beginBlock fixes the loop's length.
 */
#include "delay/RepeatHold.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace marvolen
{
namespace
{
/** 256 ms at the largest multiplier, and a little room for the rounding of the ramps. */
constexpr float longestLoopSeconds = 3.1f;

constexpr double fadeInSeconds = 0.0005;
constexpr double fadeOutSeconds = 0.0015;
constexpr float loopGain = 1.35f;
constexpr double lowpassHz = 8000.0;
constexpr double highestShareOfRate = 0.45;

/** A parabola of 2048 points, and the last once more for the interpolation. */
constexpr auto holdWindow = []
{
    std::array<float, 2049> window {};

    for (std::size_t i = 0; i < window.size(); ++i)
    {
        const float x = (static_cast<float> (std::min<std::size_t> (i, 2047)) - 1023.5f) / 1023.5f;
        window[i] = 1.0f - x * x;
    }

    return window;
}();

float windowAt (float phase)
{
    const float position = phase * 2047.0f;
    const auto index = static_cast<unsigned> (position);
    // In reverse the phase can be exactly 1: the position is then 2047, and index + 1 reads the
    // repeated last point.
    return holdWindow[index] + (holdWindow[index + 1] - holdWindow[index]) * (position - static_cast<float> (index));
}
} // namespace

RepeatHold::RepeatHold()
{
    // prepare jumps to the ramp's target, so that has to be 1 beforehand.
    liveShare.jumpTo (1.0f);
    prepare (defaultSampleRate);
}

void RepeatHold::prepare (float newSampleRate)
{
    sampleRate = newSampleRate;
    recording.prepare (sampleRate, longestLoopSeconds);
    liveShare.jumpTo (liveShare.getTarget());
    phasor.reset();

    const auto design =
        juce::IIRCoefficients::makeLowPass (sampleRate, std::min (lowpassHz, highestShareOfRate * sampleRate));
    const auto& [b0, b1, b2, a1, a2] = design.coefficients;
    // This clears s1 and s2 as well.
    lowpass = { b0, b1, b2, a1, a2 };
}

void RepeatHold::setOn (bool shouldHold)
{
    // A fade that is under way jumps to its end first.
    liveShare.prepare (sampleRate, shouldHold ? fadeInSeconds : fadeOutSeconds);
    liveShare.setTarget (shouldHold ? 0.0f : 1.0f);
    starting = shouldHold;
}

float RepeatHold::beginBlock (Stereo lineSeconds, float timeFactor)
{
    if (std::exchange (starting, false))
    {
        lowpass.s1 = lowpass.s2 = Stereo {};
        // At 0.5 s, a factor of 0.5 and 48 kHz this is 12000 samples at a rate of 4 Hz, so the
        // delay moves one sample per sample and the pitch is kept.
        loopLength = lineSeconds * sampleRate * timeFactor;
    }

    phasor.setFrequency (1.0f / (lineSeconds * timeFactor), sampleRate);
    return liveShare.next();
}

Stereo RepeatHold::play()
{
    const Stereo forwards = phasor.next();
    const Stereo phase = reverse ? 1.0f - forwards : forwards;
    const IntLanes delay = toInts (loopLength * (1.0f - phase));

    const Stereo window { windowAt (phase[0]), windowAt (phase[1]) };
    const Stereo recorded { recording.readWhole (0, delay[0]), recording.readWhole (1, delay[1]) };
    return lowpass.process (window * loopGain * recorded);
}

Stereo RepeatHold::Lowpass::process (Stereo input)
{
    const Stereo sum = b0 * input + s1;
    // Once the input is silent and the sums are this small, both states reach exactly 0 in two
    // samples instead of lingering as denormals.
    const Stereo output = magnitude (sum) > 1.0e-8f ? sum : Stereo {};
    s1 = b1 * input - a1 * output + s2;
    s2 = b2 * input - a2 * output;
    return output;
}
} // namespace marvolen
