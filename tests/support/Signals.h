#pragma once

#include "dsp/Modulation.h"

#include <algorithm>
#include <span>
#include <vector>

// Test signals, and ways to play them through something and measure what comes out.
namespace marvolen::test
{
struct Audio
{
    std::vector<float> left, right;

    int size() const { return static_cast<int> (left.size()); }
    StereoBlock block (int start, int length) { return { left.data() + start, right.data() + start, length }; }
    bool operator== (const Audio&) const = default;
};

using Samples = std::span<const float>;

Audio constant (int numSamples, float level);
Audio silence (int numSamples);
Audio impulse (int numSamples, float leftLevel = 1.0f, float rightLevel = 1.0f, int position = 0);
Audio sine (int numSamples, double hz, double sampleRate, float level = 0.5f);

/** The channels differ, and a seed always gives the same samples. */
Audio noise (int numSamples, float level = 0.25f, unsigned seed = 1);

/** Gives the audio to process (StereoBlock) block by block, and returns what that made of it. */
template <typename Process>
Audio render (Audio audio, int blockSize, Process&& process)
{
    for (int start = 0; start < audio.size(); start += blockSize)
        process (audio.block (start, std::min (blockSize, audio.size() - start)));

    return audio;
}

/** Two modulation slots that hold one value each; both are off until they are set. */
class SteadyModulation
{
public:
    SteadyModulation& set (int slot, float value);
    operator ModulationBlock() const { return { { signal[0].data(), signal[1].data() }, isOn }; }

private:
    static constexpr int longestBlock = 16384;
    std::array<std::vector<float>, numModSlots> signal { std::vector<float> (longestBlock),
                                                         std::vector<float> (longestBlock) };
    std::array<bool, numModSlots> isOn {};
};

Samples secondHalf (Samples samples);
float peak (Samples samples);
int peakPosition (Samples samples);
double rms (Samples samples);
bool isFinite (const Audio& audio);
float maxDifference (const Audio& a, const Audio& b);
double decibels (double gain);

/** The amplitude of the sine at this frequency, seen through a Hann window. */
double amplitudeAt (Samples samples, double hz, double sampleRate);

/** The tone at half the sample rate, seen through a Hann window: its size at the window's centre. */
double halfRateAmplitude (Samples samples);

/** Plays a sine of a whole number of samples a period, at 0.25, through process (StereoBlock) block by block for
    that long, and gives the left side of its last second. */
template <typename Process>
std::vector<float> lastSecondOfSine (double seconds, double hz, double sampleRate, Process&& process)
{
    constexpr int blockSize = 512;
    const auto period = static_cast<int> (sampleRate / hz);
    const int length = static_cast<int> (seconds * sampleRate), lastSecond = static_cast<int> (sampleRate);
    const auto cycle = sine (period, hz, sampleRate, 0.25f).left;
    std::vector<float> tail;
    Audio block = silence (blockSize);

    for (int start = 0; start < length; start += blockSize)
    {
        const int count = std::min (blockSize, length - start);

        for (int i = 0; i < count; ++i)
            block.left[i] = block.right[i] = cycle[(start + i) % period];

        process (block.block (0, count));

        if (start + count > length - lastSecond)
            tail.insert (tail.end(), block.left.begin() + std::max (0, length - lastSecond - start),
                         block.left.begin() + count);
    }

    return tail;
}

/** A short burst of a tone in a raised-cosine window, which the same at every rate. Its centre is at length / 2. */
std::vector<float> blip (double sampleRate, double hz = 3000.0, double seconds = 0.004, float level = 0.1f);

/** How many samples after the reference the output holds a copy of it, found where their correlation peaks within
    radius of the guess, to a fraction of a sample by a parabola through the peak. */
double lagOf (Samples reference, Samples output, double guess, int radius);

/** A radius for lagOf around a lag: wide enough for a time that is off by a percent. */
inline int searchRadius (double lag)
{
    return static_cast<int> (0.01 * lag) + 50;
}
} // namespace marvolen::test
