/*
 * Measures how long a processor takes to be created and prepared, and how much memory it holds.
 * createAndPrepare reads the clocks and memory counters on both sides of the work and returns the
 * differences; its processor dies on return, so instances never overlap. benchInstance keeps the
 * first creation apart and takes medians over the later ones.
 */
#include "Bench.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace marvolen::bench
{
namespace
{
constexpr int blockSize = 512;
constexpr int repeats = 5;
constexpr double mebibyte = 1024.0 * 1024.0;
constexpr double memoryLimitMiB = 110.0;
constexpr double readyLimitMs = 150.0;

double heapBytes()
{
    // glibc counts blocks in its arenas and large blocks mapped on their own separately, so the
    // sum is needed to catch big buffers.
    const auto info = mallinfo2();
    return static_cast<double> (info.uordblks + info.hblkhd);
}

double residentBytes()
{
    std::ifstream statm ("/proc/self/statm");
    double pages = 0.0, resident = 0.0;
    // The second field is the resident size in pages: 25600 pages of 4096 bytes are 100 MiB.
    statm >> pages >> resident;
    return resident * static_cast<double> (sysconf (_SC_PAGESIZE));
}

struct Creation
{
    double wallMs, cpuMs, heapMiB, residentMiB;
};

Creation createAndPrepare()
{
    const double heapBefore = heapBytes(), residentBefore = residentBytes();
    const double wallStart = wallSeconds(), cpuStart = threadCpuSeconds();

    auto processor = std::make_unique<MarvolenAudioProcessor>();
    processor->prepareToPlay (sampleRate, blockSize);

    // Braces evaluate from left to right, so both clocks are read before the slower memory
    // counters, and the processor is still alive for all four.
    return { (wallSeconds() - wallStart) * 1.0e3, (threadCpuSeconds() - cpuStart) * 1.0e3,
             (heapBytes() - heapBefore) / mebibyte, (residentBytes() - residentBefore) / mebibyte };
}
} // namespace

void benchInstance (Report& report)
{
    report.heading ("An instance, created and prepared for 48 kHz and blocks of 512",
                    "time on the wall; memory is the growth of the heap and of what is resident, with the instance "
                    "alive; the first in the process, then the median of "
                        + std::to_string (repeats));

    const auto first = createAndPrepare();
    std::vector<Creation> later;

    for (int i = 0; i < repeats; ++i)
        later.push_back (createAndPrepare());

    const auto medianOf = [&] (double Creation::*field)
    {
        // Each field gets its own median, so the time and its CPU note may come from different
        // creations.
        std::vector<double> values;
        for (const auto& creation : later)
            values.push_back (creation.*field);
        return median (values);
    };

    const auto cpuNote = [] (double ms) { return "CPU " + juce::String (ms, 1).toStdString() + " ms"; };
    report.add ({ "ready, first", "", first.wallMs, "ms", readyLimitMs, cpuNote (first.cpuMs) });
    report.add ({ "ready, later", "", medianOf (&Creation::wallMs), "ms", readyLimitMs,
                  cpuNote (medianOf (&Creation::cpuMs)) });
    report.add ({ "heap held", "", medianOf (&Creation::heapMiB), "MiB", memoryLimitMiB });
    // Pages freed by an earlier instance can stay resident and be reused, which makes later growth
    // look small; the first creation guards against that.
    report.add (
        { "resident", "", std::max (first.residentMiB, medianOf (&Creation::residentMiB)), "MiB", memoryLimitMiB });
}
} // namespace marvolen::bench
