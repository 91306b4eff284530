#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace marvolen::rawhost
{
/** Two channels of samples. */
struct Audio
{
    std::vector<float> left, right;

    std::size_t size() const { return left.size(); }

    void append (const Audio& other)
    {
        left.insert (left.end(), other.left.begin(), other.left.end());
        right.insert (right.end(), other.right.begin(), other.right.end());
    }
};

/** Reads the 32-bit float WAV files that the tests write, mono or stereo. */
Audio readWav (const std::string& path);
void writeWav (const std::string& path, const Audio& audio, double sampleRate);

Audio slice (const Audio& audio, std::size_t start, std::size_t length);

/** Noise of ±0.5, the same on every binary, and its inverse on the right. */
void fillWithNoise (Audio& audio, std::uint32_t& seed);

/** How many samples of either channel are not 0, and how many are not finite. */
std::size_t countSounding (const Audio& audio);
std::size_t countNotFinite (const Audio& audio);
} // namespace marvolen::rawhost
