/*
 * Reads and writes float WAV files, and makes, cuts and counts samples held as two separate
 * channels. readWav() walks the file's chunks and splits frames into left and right; writeWav()
 * interleaves them again behind a fixed header. Both channels of an Audio have to be of equal
 * length, as the loops over frames run to the length of the left one.
 */
#include "Audio.h"

#include "Failure.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace marvolen::rawhost
{
Audio readWav (const std::string& path)
{
    std::ifstream file (path, std::ios::binary);
    const std::vector<char> bytes ((std::istreambuf_iterator<char> (file)), std::istreambuf_iterator<char>());
    const auto word = [&] (std::size_t at)
    {
        std::uint32_t value = 0;
        std::memcpy (&value, bytes.data() + at, 4);
        return value;
    };

    if (bytes.size() < 12 || std::memcmp (bytes.data(), "RIFF", 4) != 0)
        fail ("cannot read " + path);

    int channels = 0;

    // A chunk is 8 bytes of header, its content and a padding byte when the size is odd: a size of
    // 5 moves on by 14.
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + word (at + 4) + word (at + 4) % 2)
    {
        if (std::memcmp (bytes.data() + at, "fmt ", 4) == 0)
            channels = static_cast<unsigned char> (bytes[at + 10]);

        if (std::memcmp (bytes.data() + at, "data", 4) == 0 && channels > 0)
        {
            // A size beyond the end of the file is cut to what is there, and an incomplete last
            // frame is dropped: in stereo, 20 bytes make 2 frames.
            const auto frames = std::min<std::size_t> (word (at + 4), bytes.size() - at - 8) / (4u * channels);
            Audio audio { std::vector<float> (frames), std::vector<float> (frames) };

            for (std::size_t frame = 0; frame < frames; ++frame)
            {
                std::memcpy (&audio.left[frame], bytes.data() + at + 8 + 4 * channels * frame, 4);
                // Takes the last channel of the frame; in mono that is the first again, so both
                // sides get the same sample.
                std::memcpy (&audio.right[frame], bytes.data() + at + 8 + 4 * (channels * frame + channels - 1), 4);
            }

            return audio;
        }
    }

    fail (path + " holds no samples");
}

void writeWav (const std::string& path, const Audio& audio, double sampleRate)
{
    const auto frames = static_cast<std::uint32_t> (audio.size());
    const auto rate = static_cast<std::uint32_t> (sampleRate);
    // Eleven 32-bit words, 44 bytes in all. A stereo float frame takes 8 bytes, so a single frame
    // gives sizes of 44 and 8.
    const std::uint32_t header[] = { 0x46464952, 36 + 8 * frames, 0x45564157, 0x20746d66, 16,        0x00020003,
                                     rate,       8 * rate,        0x00200008, 0x61746164, 8 * frames };
    std::vector<float> interleaved;

    for (std::size_t frame = 0; frame < audio.size(); ++frame)
        interleaved.insert (interleaved.end(), { audio.left[frame], audio.right[frame] });

    std::ofstream file (path, std::ios::binary);
    file.write (reinterpret_cast<const char*> (header), sizeof header);
    file.write (reinterpret_cast<const char*> (interleaved.data()),
                static_cast<std::streamsize> (interleaved.size() * sizeof (float)));

    if (! file)
        fail ("cannot write " + path);
}

// The range has to lie within the audio.
Audio slice (const Audio& audio, std::size_t start, std::size_t length)
{
    const auto from = static_cast<std::ptrdiff_t> (start), to = static_cast<std::ptrdiff_t> (start + length);
    return { { audio.left.begin() + from, audio.left.begin() + to },
             { audio.right.begin() + from, audio.right.begin() + to } };
}

void fillWithNoise (Audio& audio, std::uint32_t& seed)
{
    for (std::size_t frame = 0; frame < audio.size(); ++frame)
    {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and give -0.5 up to just below 0.5; a seed of 1
        // yields about -0.2635.
        audio.left[frame] = static_cast<float> (seed >> 8) / 16777216.0f - 0.5f;
        audio.right[frame] = -audio.left[frame];
    }
}

namespace
{
template <typename Test>
std::size_t countSamples (const Audio& audio, Test test)
{
    return static_cast<std::size_t> (std::count_if (audio.left.begin(), audio.left.end(), test)
                                     + std::count_if (audio.right.begin(), audio.right.end(), test));
}
} // namespace

std::size_t countSounding (const Audio& audio)
{
    return countSamples (audio, [] (float sample) { return sample != 0.0f; });
}

std::size_t countNotFinite (const Audio& audio)
{
    return countSamples (audio, [] (float sample) { return ! std::isfinite (sample); });
}
} // namespace marvolen::rawhost
