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
} // namespace marvolen::test
