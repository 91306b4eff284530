// Measures what the plug-in costs: CPU, memory and time to be ready, for the audio and for the editor.
// Usage: marvolen_bench [processing] [blocks] [instance] [editor]     all of them by default
#include "Bench.h"

#include "common/TemporaryHome.h"

#include <cstdio>
#include <fstream>

int main (int argc, char** argv)
try
{
    using namespace marvolen::bench;

    // The instance comes first, so that its first creation is the first in the process.
    const std::vector<std::pair<std::string, void (*) (Report&)>> sections {
        { "instance", benchInstance },
        { "processing", benchProcessing },
        { "blocks", benchSlowestBlock },
        { "editor", benchEditor },
    };

    std::vector<std::string> wanted (argv + 1, argv + argc);

    for (const auto& name : wanted)
        if (std::ranges::none_of (sections, [&] (const auto& section) { return section.first == name; }))
            throw std::runtime_error ("there is no section \"" + name + "\"");

    // Other work on the machine inflates every figure, so the report says how busy it was.
    std::ifstream loadAverage ("/proc/loadavg");
    double lastMinute = 0.0;
    loadAverage >> lastMinute;
    std::printf ("%s, %d cores, load average %.2f over the last minute\n", juce::SystemStats::getCpuModel().toRawUTF8(),
                 juce::SystemStats::getNumCpus(), lastMinute);

    const marvolen::tools::TemporaryHome home ("marvolen-bench");
    const juce::ScopedJuceInitialiser_GUI juce;
    Report report;

    for (const auto& [name, run] : sections)
        if (wanted.empty() || std::ranges::find (wanted, name) != wanted.end())
            run (report);

    std::printf ("\n%d of %d limits missed\n", report.numMissed(), report.numChecked());
    return report.numMissed() > 0 ? 1 : 0;
}
catch (const std::exception& error)
{
    std::fprintf (stderr, "marvolen_bench: %s\n", error.what());
    return 2;
}
