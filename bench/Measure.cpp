/*
 * Holds the tools that the benchmarks share: clocks, simple statistics, the printed report and the
 * Player that feeds a processor. Player fills a buffer from its noise or with silence, has the
 * processor work on it in place, and reads the calling thread's CPU clock around the calls.
 * Timings are therefore valid only for work done on that same thread.
 */
#include "Bench.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>

#include <sys/resource.h>

namespace marvolen::bench
{
namespace
{
double seconds (clockid_t clock)
{
    timespec time {};
    clock_gettime (clock, &time);
    return static_cast<double> (time.tv_sec) + 1.0e-9 * static_cast<double> (time.tv_nsec);
}
} // namespace

void Report::heading (const std::string& text, const std::string& method)
{
    std::printf ("\n== %s\n   %s\n", text.c_str(), method.c_str());
    // Flushed so that the heading shows before a long measurement, even when the output goes to a
    // pipe.
    std::fflush (stdout);
}

void Report::add (const Figure& figure)
{
    std::printf ("   %-26s%s %9.3f %-3s", figure.name.c_str(), figure.details.c_str(), figure.value,
                 figure.unit.c_str());

    if (figure.limit)
    {
        // Figures without a limit stay out of both counts. A value equal to its limit is not
        // missed.
        ++checked;
        missed += figure.missed() ? 1 : 0;
        std::printf (" limit %8.3f  %s", *figure.limit, figure.missed() ? "MISSED" : "ok");
    }

    if (! figure.note.empty())
        std::printf ("  (%s)", figure.note.c_str());

    std::printf ("\n");
    std::fflush (stdout);
}

double threadCpuSeconds()
{
    return seconds (CLOCK_THREAD_CPUTIME_ID);
}

double processCpuSeconds()
{
    return seconds (CLOCK_PROCESS_CPUTIME_ID);
}

double wallSeconds()
{
    return seconds (CLOCK_MONOTONIC);
}

double minimum (const std::vector<double>& values)
{
    // The list must not be empty, here and in median().
    return *std::ranges::min_element (values);
}

double median (std::vector<double> values)
{
    // Sorts its own copy. Of five values it takes index 2, the middle; of an even number, the
    // upper of the two in the middle.
    std::ranges::sort (values);
    return values[values.size() / 2];
}

void setPlain (juce::AudioProcessor& processor, ParamId id, float plainValue)
{
    // Hosts send 0 to 1, so the plain value is scaled by the end of the range: 2 in a range that
    // ends at 4 becomes 0.5.
    processor.getParameters()[indexOf (id)]->setValueNotifyingHost (plainValue / ParamTable::get (id).rangeEnd);
}

Player::Player (juce::AudioProcessor& processorToUse, int blockSizeToUse)
    : processor (processorToUse), blockSize (blockSizeToUse), noise (2, static_cast<int> (sampleRate)),
      buffer (2, blockSizeToUse)
{
    // Seeded by default, so every Player gets the same noise and instances can be compared.
    std::minstd_rand random;
    std::uniform_real_distribution<float> quiet (-0.25f, 0.25f);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < noise.getNumSamples(); ++i)
            noise.setSample (channel, i, quiet (random));
}

void Player::playBlock (bool silent)
{
    for (int channel = 0; channel < 2; ++channel)
    {
        if (silent)
            buffer.clear (channel, 0, blockSize);
        else
            buffer.copyFrom (channel, 0, noise, channel, position, blockSize);
    }

    // Keeps the position below 48000 - blockSize, so the copy never reads past the noise. With
    // blocks of 512, 47104 is followed by 47616 % 47488 = 128.
    position = (position + blockSize) % (noise.getNumSamples() - blockSize);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}

void Player::play (int numFrames, bool silent)
{
    // Rounds up to whole blocks: 48000 frames at 512 play 94 blocks, or 48128 frames.
    for (int frame = 0; frame < numFrames; frame += blockSize)
        playBlock (silent);
}

double Player::timeFrames (int numFrames, bool silent)
{
    // Rounds down, but to one block at least: 12000 frames at 512 give 23 blocks. The result is
    // divided by the 11776 frames really played.
    const int numBlocks = std::max (1, numFrames / blockSize);
    const double start = threadCpuSeconds();

    for (int block = 0; block < numBlocks; ++block)
        playBlock (silent);

    return (threadCpuSeconds() - start) * 1.0e9 / (numBlocks * blockSize);
}

double Player::timeOneBlock()
{
    const double start = threadCpuSeconds();
    playBlock (false);
    return threadCpuSeconds() - start;
}
} // namespace marvolen::bench
