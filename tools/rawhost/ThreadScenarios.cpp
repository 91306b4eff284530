// Threads and races: a host whose own threads change the plug-in while its audio thread processes.

#include "AudioThread.h"
#include "Echo.h"
#include "Failure.h"
#include "Scenario.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace marvolen::rawhost
{
namespace
{
/** Blocks of 64 of noise on one thread without pause, while this one suspends and resumes as many times as asked, as
    hosts do to flush a plug-in. Says how many blocks went by and how many of their samples were not finite. */
void suspendRace (const std::string& plugin, int rounds)
{
    constexpr int blockSize = 64;
    const Library library (plugin);
    Instance instance (library);
    instance.resume (usualRate, blockSize);

    AudioThread audio (instance, blockSize, true);

    for (int round = 0; round < rounds; ++round)
    {
        audio.letRun (1);
        instance.suspend();
        audio.letRun (1);
        instance.dispatch (opcode::mainsChanged, 0, 1);
    }

    audio.stop();
    std::cout << "rounds: " << rounds << ", blocks: " << audio.blocks()
              << ", samples not finite: " << audio.samplesNotFinite() << '\n';
}

/** Blocks of one sample on one thread without pause, while this one sets the rate, 96 and 48 kHz in turn, as many
    times as asked, after the given NAME=VALUE settings. After each change the audio thread processes 16 blocks more,
    then waits while this one finds the echo of a click. A change of rate restarts the delay time's glide from 0,
   and a free delay time lasts as long in seconds at every rate: the echo is compared with one found as long after a
    restart at 48 kHz. Says how many changes left the plug-in at another rate. */
void rateRace (const std::string& plugin, int rounds, const std::vector<std::string>& settings)
{
    constexpr double highRate = 96000.0;
    constexpr int blocksAfterChange = 16;
    const Library library (plugin);
    Instance instance (library);

    for (const auto& setting : settings)
        setNamedParameter (instance, setting);

    instance.resume (usualRate, announcedBlock);
    instance.suspend();
    instance.dispatch (opcode::mainsChanged, 0, 1);
    Audio sample { { 0.0f }, { 0.0f } };
    for (int block = 0; block < blocksAfterChange; ++block)
        instance.process (sample, 0, 1);

    const auto afterRestart = echoDelay (instance, usualRate, static_cast<long> (usualRate / 2));
    std::cout << "echo after a restart: " << afterRestart << " samples at 48000 Hz\n";

    if (afterRestart == 0)
        fail ("no echo");

    const auto echoSeconds = static_cast<double> (afterRestart) / usualRate;
    int wrong = 0;
    AudioThread audio (instance, 1, false);

    for (int round = 0; round < rounds; ++round)
    {
        const auto rate = round % 2 == 0 ? highRate : usualRate, otherRate = round % 2 == 0 ? usualRate : highRate;
        audio.letRun (blocksAfterChange);
        // Straight to the plug-in: the transport that the audio thread reads stays as it is.
        instance.dispatch (opcode::setSampleRate, 0, 0, nullptr, static_cast<float> (rate));
        audio.holdAfter (blocksAfterChange);

        // The other rate would make it half or twice as long. A late hold lets the glide lengthen it a little.
        const auto expected = std::lround (echoSeconds * rate), atTheOtherRate = std::lround (echoSeconds * otherRate);
        const auto measured = echoDelay (instance, rate, expected * 5 / 2);

        if ((measured == 0 || std::labs (measured - atTheOtherRate) < std::labs (measured - expected)) && ++wrong <= 5)
            std::cout << "set to " << rate << " Hz, the echo came after " << measured << " samples instead of "
                      << expected << '\n';

        audio.release();
    }

    audio.stop();
    std::cout << "wrong rates: " << wrong << " of " << rounds << '\n';
}

constexpr Scenario table[] = {
    scenario<suspendRace> ("suspend-race", "PLUGIN ROUNDS"),
    scenario<rateRace> ("rate-race", "PLUGIN ROUNDS [NAME=VALUE...]"),
};
} // namespace

const std::span<const Scenario> threadsAndRaces { table };
} // namespace marvolen::rawhost
