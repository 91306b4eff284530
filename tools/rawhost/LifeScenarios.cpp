// Life and answers: suspended and resumed, a rate set while resumed, what the plug-in says of itself, loaded and
// unloaded, and what the host sees of a close.

#include "Deadline.h"
#include "Echo.h"
#include "Failure.h"
#include "Instance.h"
#include "Scenario.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

namespace marvolen::rawhost
{
namespace
{
/** Suspends after a fifth of the input, processes loud blocks while suspended, resumes and plays on. Writes the audio
    without the suspended blocks, which should be the plain render, and says how much of those blocks sounded. */
void suspended (const std::string& plugin, const std::string& input, const std::string& output)
{
    const Library library (plugin);
    Instance instance (library);
    auto audio = readWav (input);
    const auto split = audio.size() / 5 / announcedBlock * announcedBlock;

    instance.resume (usualRate, announcedBlock);
    auto before = slice (audio, 0, split);
    instance.processAll (before, 0, announcedBlock);

    instance.suspend();
    Audio loud { std::vector<float> (8 * announcedBlock, 0.5f), std::vector<float> (8 * announcedBlock, -0.5f) };
    instance.processAll (loud, 0, announcedBlock);
    std::cout << "sounding while suspended: " << countSounding (loud) << '\n';

    instance.dispatch (opcode::mainsChanged, 0, 1);
    auto after = slice (audio, split, audio.size() - split);
    instance.processAll (after, 0, announcedBlock);

    before.append (after);
    writeWav (output, before, usualRate);
}

/** Resumes at 48 kHz, processes half a second of silence, then says 96 kHz without a suspend and renders the input. */
void rateWhileResumed (const std::string& plugin, const std::string& input, const std::string& output)
{
    constexpr double newRate = 96000.0;
    const Library library (plugin);
    Instance instance (library);

    instance.resume (usualRate, announcedBlock);
    Audio silence { std::vector<float> (24000), std::vector<float> (24000) };
    instance.processAll (silence, 0, announcedBlock);

    instance.setRate (newRate);
    auto audio = readWav (input);
    instance.processAll (audio, 0, announcedBlock);
    writeWav (output, audio, newRate);
}

/** A host that never resumes: the plug-in resumes by itself with the first block at 48 kHz, then the host sets
    96 kHz. After the given NAME=VALUE settings, the echo of a click is found as long after the change as after a
    resume at 96 kHz in a twin, and must come as late, give or take 5 %; at the rate that the plug-in was left at, it
    would not. */
void rateUnresumed (const std::string& plugin, const std::vector<std::string>& settings)
{
    constexpr double highRate = 96000.0;
    constexpr int blocksBefore = 16;
    const Deadline deadline (30);
    const Library library (plugin);
    Instance unresumed (library), twin (library);
    Audio sample { { 0.0f }, { 0.0f } };

    for (auto* instance : { &unresumed, &twin })
        for (const auto& setting : settings)
            setNamedParameter (*instance, setting);

    twin.resume (highRate, announcedBlock);
    for (int block = 0; block < blocksBefore; ++block)
        twin.process (sample, 0, 1);

    unresumed.setRate (usualRate);
    unresumed.dispatch (opcode::setBlockSize, 0, announcedBlock);
    for (int block = 0; block < blocksBefore; ++block)
        unresumed.process (sample, 0, 1);

    unresumed.setRate (highRate);
    for (int block = 0; block < blocksBefore; ++block)
        unresumed.process (sample, 0, 1);

    const auto expected = echoDelay (twin, highRate, static_cast<long> (highRate / 2));
    const auto measured = echoDelay (unresumed, highRate, static_cast<long> (highRate / 2));
    std::cout << "echo at 96000 Hz after a resume: " << expected << " samples; set without one: " << measured
              << std::endl;

    // A restart a block or two later than the twin's lengthens the glide by as many samples.
    if (expected == 0 || std::labs (measured - expected) > expected / 20)
        fail ("the echo came after " + std::to_string (measured) + " samples instead of " + std::to_string (expected));
}

/** A host that suspends from within a block, in its answer to the plug-in's question of the time, and resumes two
    blocks later. The call returns at once, and the plug-in carries the suspend out once the block has ended: the
    instance sounds throughout as the twin fed the same noise that the host suspends after that block, and not as
    the one that it never asks to. No block overlaps the change. */
void suspendWithinBlock (const std::string& plugin)
{
    constexpr int blocksBefore = 4, blocksSuspended = 2, blocksAfter = 8;
    const Deadline deadline (30);
    const Library library (plugin);
    Instance asking (library), suspendedTwin (library), playingTwin (library);
    Instance* const instances[] = { &asking, &suspendedTwin, &playingTwin };
    bool ask = false, asked = false;

    asking.whenCalled = [&] (std::int32_t code)
    {
        if (code != hostOpcode::getTime || ! ask)
            return;

        ask = false;
        const Deadline atOnce (2);
        asking.suspend();
        asked = true;
    };

    Audio renders[std::size (instances)];
    std::uint32_t seed = 1;
    const auto play = [&] (int blocks)
    {
        for (int block = 0; block < blocks; ++block)
        {
            Audio noise { std::vector<float> (announcedBlock), std::vector<float> (announcedBlock) };
            fillWithNoise (noise, seed);

            for (std::size_t which = 0; which < std::size (instances); ++which)
            {
                auto audio = noise;
                instances[which]->process (audio, 0, announcedBlock);
                renders[which].append (audio);
            }
        }
    };

    for (auto* instance : instances)
        instance->resume (usualRate, announcedBlock);

    play (blocksBefore);
    ask = true;
    play (1);

    if (! asked)
        fail ("the plug-in asked no time within the block");

    suspendedTwin.suspend();
    play (blocksSuspended);

    for (auto* instance : instances)
        instance->dispatch (opcode::mainsChanged, 0, 1);

    play (blocksAfter);

    const bool held = renders[0].left == renders[1].left && renders[0].right == renders[1].right;
    const bool refused = renders[0].left == renders[2].left && renders[0].right == renders[2].right;
    std::cout << "a suspend asked from within a block returned at once, and "
              << (held      ? "took hold after the block"
                  : refused ? "was refused"
                            : "sounded as neither twin")
              << std::endl;

    if (! held)
        fail ("a suspend from within a block did not take hold after the block");
}

/** The flags, the tail, the speaker arrangements asked for with and without room for the answer, and a parameter's
    value after each of the given chunks. */
void answers (const std::string& plugin, int parameter, const std::vector<std::string>& chunks)
{
    const Library library (plugin);
    Instance instance (library);
    std::printf ("flags: 0x%x\ntail: %d\n", (*instance).flags,
                 static_cast<int> (instance.dispatch (opcode::getTailSize)));

    SpeakerArrangement untouched {};
    auto* input = &untouched;
    auto* output = &untouched;
    const auto asked = [&] (bool withInput, bool withOutput)
    {
        return static_cast<int> (instance.dispatch (opcode::getSpeakerArrangement, 0,
                                                    withInput ? reinterpret_cast<std::intptr_t> (&input) : 0,
                                                    withOutput ? &output : nullptr));
    };
    std::printf ("speakers without room: %d %d %d, left alone: %d\n", asked (false, false), asked (true, false),
                 asked (false, true), input == &untouched && output == &untouched);
    const int answered = asked (true, true);
    std::printf ("speakers: %d, in %d of %d, out %d of %d\n", answered, input->numChannels, input->type,
                 output->numChannels, output->type);

    for (const auto& path : chunks)
    {
        std::ifstream stream (path, std::ios::binary);
        std::vector<char> chunk ((std::istreambuf_iterator<char> (stream)), std::istreambuf_iterator<char>());
        instance.dispatch (opcode::setChunk, 0, static_cast<std::intptr_t> (chunk.size()), chunk.data());
        std::printf ("after chunk: %.6f\n", static_cast<double> ((*instance).getParameter (&*instance, parameter)));
    }
}

#ifdef _WIN32
BOOL CALLBACK passSettingChange (HWND window, LPARAM counter)
{
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW (window, WM_SETTINGCHANGE, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
    ++*reinterpret_cast<int*> (counter);
    return TRUE;
}

/** Hands every window of this thread a message that the system broadcasts, and returns how many there are. */
int broadcastSettingChange()
{
    int count = 0;
    EnumThreadWindows (GetCurrentThreadId(), passSettingChange, reinterpret_cast<LPARAM> (&count));

    for (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW (&message);

    return count;
}
#endif

/** Three rounds of: load, render the input, close on another thread, unload, and pass a system broadcast on to the
    windows that the thread has. Writes the three renders one after the other. */
void unloads (const std::string& plugin, const std::string& input, const std::string& output)
{
    const auto audioIn = readWav (input);
    Audio rounds;

    for (int round = 0; round < 3; ++round)
    {
        Library library (plugin);
        {
            Instance instance (library);
            auto audio = audioIn;
            instance.resume (usualRate, announcedBlock);
            instance.processAll (audio, 0, announcedBlock);
            instance.suspend();
            std::thread ([&] { instance.close(); }).join();
            rounds.append (audio);
        }
        library.unload();
#ifdef _WIN32
        std::cout << "windows after round " << round + 1 << ": " << broadcastSettingChange() << '\n';
#endif
    }

    writeWav (output, rounds, usualRate);
}

/** What the host sees of a close: the calls that the plug-in makes to it meanwhile, and what the dispatcher that it
    kept from before answers, during the close and after. The effect's user pointer leads the host's answers here. */
struct CloseWatch
{
    Dispatcher kept = nullptr;
    bool closing = false;
    std::vector<std::int32_t> calls;
    std::intptr_t keptAnswer = -1, ownAnswer = -1;
    bool restored = false;
};

std::intptr_t watchTheClose (Effect* effect, std::int32_t code, std::int32_t, std::intptr_t, void*, float)
{
    if (code == hostOpcode::version)
        return 2400;

    auto* watch = effect != nullptr ? static_cast<CloseWatch*> (effect->user) : nullptr;

    if (watch != nullptr && watch->closing)
    {
        watch->calls.push_back (code);

        // Once, from inside the close: through the kept dispatcher, and through the one that the effect holds now.
        if (watch->calls.size() == 1)
        {
            watch->keptAnswer = watch->kept (effect, opcode::getVstVersion, 0, 0, nullptr, 0.0f);
            watch->restored = effect->dispatcher != watch->kept;
            watch->ownAnswer = effect->dispatcher (effect, opcode::getVstVersion, 0, 0, nullptr, 0.0f);
        }
    }

    return 0;
}

/** Plays, keeps the dispatcher and the process call that the effect holds, closes it, and calls both on it after the
    close. Says what the plug-in asked of the host during the close, what the two dispatchers answered when asked from
    there, and what the kept one answers after. */
void callsDuringClose (const std::string& plugin)
{
    const Library library (plugin);
    auto* effect = library.entryPoint() (watchTheClose);

    if (effect == nullptr || effect->magic != effectMagic)
        fail ("not a plug-in");

    CloseWatch watch;
    effect->user = &watch;
    const auto dispatch = [&] (std::int32_t code, std::intptr_t value = 0, float option = 0.0f)
    { return effect->dispatcher (effect, code, 0, value, nullptr, option); };
    dispatch (opcode::open);
    dispatch (opcode::setSampleRate, 0, static_cast<float> (usualRate));
    dispatch (opcode::setBlockSize, announcedBlock);
    dispatch (opcode::mainsChanged, 1);

    Audio audio { std::vector<float> (announcedBlock), std::vector<float> (announcedBlock) };
    float* channels[] = { audio.left.data(), audio.right.data() };
    effect->processReplacing (effect, channels, channels, announcedBlock);
    dispatch (opcode::mainsChanged, 0);

    watch.kept = effect->dispatcher;
    const auto keptProcess = effect->processReplacing;
    watch.closing = true;
    dispatch (opcode::close);
    watch.closing = false;

    std::cout << "calls to the host during the close:";
    for (const auto code : watch.calls)
        std::cout << ' ' << code;
    std::cout << (watch.calls.empty() ? " none\n" : "\n");

    if (! watch.calls.empty())
        std::cout << "from there, the kept dispatcher answered " << watch.keptAnswer << "; the effect's own "
                  << (watch.restored ? "was the wrapper's again" : "was still the kept one") << " and answered "
                  << watch.ownAnswer << '\n';

    std::cout << std::flush;
    std::cout << "after the close, the kept dispatcher answered "
              << watch.kept (effect, opcode::getVstVersion, 0, 0, nullptr, 0.0f) << std::endl;
    keptProcess (effect, channels, channels, announcedBlock);
    std::cout << "after the close, the kept process call returned" << std::endl;
}

constexpr Scenario table[] = {
    scenario<suspended> ("suspended", "PLUGIN IN.wav OUT.wav"),
    scenario<rateWhileResumed> ("rate-while-resumed", "PLUGIN IN.wav OUT.wav"),
    scenario<rateUnresumed> ("rate-unresumed", "PLUGIN [NAME=VALUE...]"),
    scenario<suspendWithinBlock> ("suspend-within-block", "PLUGIN"),
    scenario<answers> ("answers", "PLUGIN PARAMETER-INDEX [CHUNK-FILE...]"),
    scenario<unloads> ("unloads", "PLUGIN IN.wav OUT.wav"),
    scenario<callsDuringClose> ("calls-during-close", "PLUGIN"),
};
} // namespace

const std::span<const Scenario> lifeAndAnswers { table };
} // namespace marvolen::rawhost
