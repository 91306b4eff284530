// A second host of our own, for the paths that real hosts take and our development host does not: processing while
// suspended, shared and missing outputs, a rate changed while resumed, questions without answer space, a close on
// another thread followed by an unload, and an editor where the display makes no vertical blank. It knows the plug-in
// only through the interface's numbers (Abi.h) and hands its findings to the binary tests as text and WAV files.
//
// The scenarios lie in files by theme, each file with its table: a new one is a function there and a row.

#include "Scenario.h"

#include <algorithm>
#include <exception>
#include <iostream>

int main (int argc, char** argv)
{
    using namespace marvolen::rawhost;
    const std::vector<std::string> words (argv + std::min (argc, 1), argv + argc);
    const std::span<const Scenario> tables[] = { lifeAndAnswers, threadsAndRaces, heldUpByTheHost,
                                                 buffersSizesAndPointers, editorScenarios };

    try
    {
        for (const auto table : tables)
            for (const auto& scenario : table)
                if (! words.empty() && words[0] == scenario.name && words.size() > scenario.leastWords)
                    return scenario.run (std::span<const std::string> (words).subspan (1)), 0;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "marvolen-rawhost: " << failure.what() << '\n';
        return 1;
    }

    std::cerr << "usage: marvolen-rawhost SCENARIO PLUGIN [WORD...], one of:\n";

    for (const auto table : tables)
        for (const auto& scenario : table)
            std::cerr << "  marvolen-rawhost " << scenario.name << ' ' << scenario.usage << '\n';

    return 1;
}
