// A second host of our own, for the paths that real hosts take and our development host does not: processing while
// suspended, shared and missing outputs, a rate changed while resumed, questions without answer space, a close on
// another thread followed by an unload, and an editor where the display makes no vertical blank. It knows the plug-in
// only through the interface's numbers (Abi.h) and hands its findings to the binary tests as text and WAV files.

#include "Abi.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#endif

namespace marvolen::rawhost
{
namespace
{
constexpr double usualRate = 48000.0;
constexpr int announcedBlock = 512;

[[noreturn]] void fail (const std::string& why)
{
    throw std::runtime_error (why);
}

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

    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + word (at + 4) + word (at + 4) % 2)
    {
        if (std::memcmp (bytes.data() + at, "fmt ", 4) == 0)
            channels = static_cast<unsigned char> (bytes[at + 10]);

        if (std::memcmp (bytes.data() + at, "data", 4) == 0 && channels > 0)
        {
            const auto frames = std::min<std::size_t> (word (at + 4), bytes.size() - at - 8) / (4u * channels);
            Audio audio { std::vector<float> (frames), std::vector<float> (frames) };

            for (std::size_t frame = 0; frame < frames; ++frame)
            {
                std::memcpy (&audio.left[frame], bytes.data() + at + 8 + 4 * channels * frame, 4);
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

/** A loaded binary. Unloading it is up to the caller, as hosts do it at times of their own. */
class Library
{
public:
    explicit Library (const std::string& path)
    {
#ifdef _WIN32
        handle = LoadLibraryA (path.c_str());
#else
        handle = dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
        if (handle == nullptr)
            fail ("cannot load " + path);
    }

    EntryPoint entryPoint() const
    {
#ifdef _WIN32
        auto* symbol = reinterpret_cast<void*> (GetProcAddress (static_cast<HMODULE> (handle), "VSTPluginMain"));
#else
        auto* symbol = dlsym (handle, "VSTPluginMain");
#endif
        if (symbol == nullptr)
            fail ("no entry point");

        return reinterpret_cast<EntryPoint> (symbol);
    }

    void unload()
    {
#ifdef _WIN32
        FreeLibrary (static_cast<HMODULE> (handle));
#else
        dlclose (handle);
#endif
        handle = nullptr;
    }

private:
    void* handle = nullptr;
};

/** The length of the block that starts at `at`: `blockSize`, or what is left of the `total`. */
int blockAt (std::size_t at, std::size_t total, int blockSize)
{
    return static_cast<int> (std::min<std::size_t> (static_cast<std::size_t> (blockSize), total - at));
}

/** One instance, resumed or not, under a transport at 120 bpm that runs from bar 1 as the blocks go by. */
class Instance
{
public:
    explicit Instance (const Library& library)
    {
        effect = library.entryPoint() (answer);

        if (effect == nullptr || effect->magic != effectMagic)
            fail ("not a plug-in");

        // The user pointer is the host's to keep, and hosts do keep themselves there.
        effect->user = this;
        dispatch (opcode::open);
    }

    Instance (const Instance&) = delete;

    /** Closes the instance, on the thread that calls this. */
    void close()
    {
        if (effect != nullptr)
            dispatch (opcode::close);

        effect = nullptr;
    }

    ~Instance() { close(); }

    Effect& operator*() const { return *effect; }

    std::intptr_t dispatch (std::int32_t code, std::int32_t index = 0, std::intptr_t value = 0, void* data = nullptr,
                            float option = 0.0f)
    {
        return effect->dispatcher (effect, code, index, value, data, option);
    }

    void setRate (double sampleRate)
    {
        time.sampleRate = sampleRate;
        dispatch (opcode::setSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
    }

    void resume (double sampleRate, int blockSize)
    {
        setRate (sampleRate);
        dispatch (opcode::setBlockSize, 0, blockSize);
        dispatch (opcode::mainsChanged, 0, 1);
    }

    void suspend() { dispatch (opcode::mainsChanged, 0, 0); }

    /** Processes in place, or into the given outputs. */
    void process (Audio& audio, std::size_t start, int length, float** outputs = nullptr)
    {
        float* channels[] = { audio.left.data() + start, audio.right.data() + start };
        processChannels (channels, outputs != nullptr ? outputs : channels, length);
    }

    /** Hands the plug-in these very lists, null or not. */
    void processChannels (float** inputs, float** outputs, int length)
    {
        effect->processReplacing (effect, inputs, outputs, length);
        time.samplePosition += length;
        time.quarterNotePosition = time.samplePosition / time.sampleRate * time.tempo / 60.0;
    }

    void processAll (Audio& audio, std::size_t start, int blockSize)
    {
        for (auto at = start; at < audio.size(); at += static_cast<std::size_t> (blockSize))
            process (audio, at, blockAt (at, audio.size(), blockSize));
    }

    /** Hears every call that the plug-in makes to the host for this instance, before it is answered. */
    std::function<void (std::int32_t code)> whenCalled;

private:
    static std::intptr_t answer (Effect* effect, std::int32_t code, std::int32_t, std::intptr_t, void*, float)
    {
        if (code == hostOpcode::version)
            return 2400;

        auto* const instance = effect != nullptr ? static_cast<Instance*> (effect->user) : nullptr;

        if (instance != nullptr && instance->whenCalled)
            instance->whenCalled (code);

        if (code == hostOpcode::getTime && instance != nullptr)
            return reinterpret_cast<std::intptr_t> (&instance->time);

        return 0;
    }

    Effect* effect = nullptr;
    TimeInfo time {
        0.0,   usualRate,
        0.0,   0.0,
        120.0, 0.0,
        0.0,   0.0,
        4,     4,
        0,     0,
        0,     timeFlag::playing | timeFlag::quarterNotesValid | timeFlag::tempoValid | timeFlag::timeSignatureValid
    };
};

/** How many samples of either channel meet the test. */
template <typename Test>
std::size_t countSamples (const Audio& audio, Test test)
{
    return static_cast<std::size_t> (std::count_if (audio.left.begin(), audio.left.end(), test)
                                     + std::count_if (audio.right.begin(), audio.right.end(), test));
}

std::size_t countSounding (const Audio& audio)
{
    return countSamples (audio, [] (float sample) { return sample != 0.0f; });
}

std::size_t countNotFinite (const Audio& audio)
{
    return countSamples (audio, [] (float sample) { return ! std::isfinite (sample); });
}

Audio slice (const Audio& audio, std::size_t start, std::size_t length)
{
    const auto from = static_cast<std::ptrdiff_t> (start), to = static_cast<std::ptrdiff_t> (start + length);
    return { { audio.left.begin() + from, audio.left.begin() + to },
             { audio.right.begin() + from, audio.right.begin() + to } };
}

// Every scenario takes the plug-in's path first, and the files that it names after that.

/** Suspends after a fifth of the input, processes loud blocks while suspended, resumes and plays on. Writes the audio
    without the suspended blocks, which should be the plain render, and says how much of those blocks sounded. */
void suspended (const std::vector<std::string>& files)
{
    const Library library (files[0]);
    Instance plugin (library);
    auto audio = readWav (files[1]);
    const auto split = audio.size() / 5 / announcedBlock * announcedBlock;

    plugin.resume (usualRate, announcedBlock);
    auto before = slice (audio, 0, split);
    plugin.processAll (before, 0, announcedBlock);

    plugin.suspend();
    Audio loud { std::vector<float> (8 * announcedBlock, 0.5f), std::vector<float> (8 * announcedBlock, -0.5f) };
    plugin.processAll (loud, 0, announcedBlock);
    std::cout << "sounding while suspended: " << countSounding (loud) << '\n';

    plugin.dispatch (opcode::mainsChanged, 0, 1);
    auto after = slice (audio, split, audio.size() - split);
    plugin.processAll (after, 0, announcedBlock);

    before.append (after);
    writeWav (files[2], before, usualRate);
}

/** Blocks of 8192 after announcing 512: one instance writes both channels into one buffer, which keeps the right
    one; the other has no right output, and is told the longer block size while resumed. */
void sharedOutputs (const std::vector<std::string>& files)
{
    constexpr int longBlock = 8192;
    const Library library (files[0]);
    const auto input = readWav (files[1]);
    Audio result { std::vector<float> (input.size()), std::vector<float> (input.size()) };

    for (const bool shared : { true, false })
    {
        Instance plugin (library);
        plugin.resume (usualRate, announcedBlock);

        if (! shared)
            plugin.dispatch (opcode::setBlockSize, 0, longBlock);

        auto audio = input;
        auto& kept = shared ? result.right : result.left;

        for (std::size_t at = 0; at < audio.size(); at += longBlock)
        {
            float* outputs[] = { kept.data() + at, shared ? kept.data() + at : nullptr };
            plugin.process (audio, at, blockAt (at, audio.size(), longBlock), outputs);
        }
    }

    writeWav (files[2], result, usualRate);
}

/** Resumes at 48 kHz, processes half a second of silence, then says 96 kHz without a suspend and renders the input. */
void rateWhileResumed (const std::vector<std::string>& files)
{
    constexpr double newRate = 96000.0;
    const Library library (files[0]);
    Instance plugin (library);

    plugin.resume (usualRate, announcedBlock);
    Audio silence { std::vector<float> (24000), std::vector<float> (24000) };
    plugin.processAll (silence, 0, announcedBlock);

    plugin.setRate (newRate);
    auto audio = readWav (files[1]);
    plugin.processAll (audio, 0, announcedBlock);
    writeWav (files[2], audio, newRate);
}

/** The flags, the tail, the speaker arrangements asked for with and without room for the answer, and a parameter's
    value after each of the given chunks. */
void answers (const std::vector<std::string>& files)
{
    const Library library (files[0]);
    Instance plugin (library);
    std::printf ("flags: 0x%x\ntail: %d\n", (*plugin).flags, static_cast<int> (plugin.dispatch (opcode::getTailSize)));

    SpeakerArrangement untouched {};
    auto* input = &untouched;
    auto* output = &untouched;
    const auto asked = [&] (bool withInput, bool withOutput)
    {
        return static_cast<int> (plugin.dispatch (opcode::getSpeakerArrangement, 0,
                                                  withInput ? reinterpret_cast<std::intptr_t> (&input) : 0,
                                                  withOutput ? &output : nullptr));
    };
    std::printf ("speakers without room: %d %d %d, left alone: %d\n", asked (false, false), asked (true, false),
                 asked (false, true), input == &untouched && output == &untouched);
    const int answered = asked (true, true);
    std::printf ("speakers: %d, in %d of %d, out %d of %d\n", answered, input->numChannels, input->type,
                 output->numChannels, output->type);

    const int parameter = std::stoi (files[1]);

    for (std::size_t file = 2; file < files.size(); ++file)
    {
        std::ifstream stream (files[file], std::ios::binary);
        std::vector<char> chunk ((std::istreambuf_iterator<char> (stream)), std::istreambuf_iterator<char>());
        plugin.dispatch (opcode::setChunk, 0, static_cast<std::intptr_t> (chunk.size()), chunk.data());
        std::printf ("after chunk: %.6f\n", static_cast<double> ((*plugin).getParameter (&*plugin, parameter)));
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
void unloads (const std::vector<std::string>& files)
{
    const auto input = readWav (files[1]);
    Audio rounds;

    for (int round = 0; round < 3; ++round)
    {
        Library library (files[0]);
        {
            Instance plugin (library);
            auto audio = input;
            plugin.resume (usualRate, announcedBlock);
            plugin.processAll (audio, 0, announcedBlock);
            plugin.suspend();
            std::thread ([&] { plugin.close(); }).join();
            rounds.append (audio);
        }
        library.unload();
#ifdef _WIN32
        std::cout << "windows after round " << round + 1 << ": " << broadcastSettingChange() << '\n';
#endif
    }

    writeWav (files[2], rounds, usualRate);
}

// Hosts that race the audio thread, hand over buffers that overlap or are missing, announce absurd sizes, pass null
// where the interface wants somewhere to write, and call on after a close.

/** Noise of ±0.5, the same on every binary, and its inverse on the right. */
void fillWithNoise (Audio& audio, std::uint32_t& seed)
{
    for (std::size_t frame = 0; frame < audio.size(); ++frame)
    {
        seed = seed * 1664525u + 1013904223u;
        audio.left[frame] = static_cast<float> (seed >> 8) / 16777216.0f - 0.5f;
        audio.right[frame] = -audio.left[frame];
    }
}

/** A host's audio thread: processes blocks in place without pause, of noise or of silence, until stopped. It can be
    told to wait after a number of blocks, so that another thread may process meanwhile. */
class AudioThread
{
public:
    AudioThread (Instance& instance, int samplesPerBlock, bool noise)
        : plugin (instance), blockSize (samplesPerBlock), withNoise (noise), thread ([this] { run(); })
    {
    }

    ~AudioThread() { stop(); }

    /** Returns once the thread has processed this many more blocks. */
    void letRun (std::size_t blocks) const
    {
        for (const auto until = processed.load() + blocks; processed.load() < until;)
            std::this_thread::yield();
    }

    /** Returns once the thread has processed this many more blocks and waits. Only the count passes to the thread
        here: it takes up nothing else that this one did before, so that a sanitizer sees the plug-in's own calls
        unordered where the plug-in leaves them so. */
    void holdAfter (std::size_t blocks)
    {
        holdAt.store (processed + blocks, std::memory_order_relaxed);
        while (! held)
            std::this_thread::yield();
    }

    /** Returns once the thread has gone on, after all that this one did meanwhile. */
    void release()
    {
        holdAt.store (never, std::memory_order_relaxed);
        ++releases;
        while (held)
            std::this_thread::yield();
    }

    void stop()
    {
        ending = true;
        holdAt = never;
        if (thread.joinable())
            thread.join();
    }

    std::size_t blocks() const { return processed; }
    std::size_t samplesNotFinite() const { return notFinite; }

private:
    static constexpr auto never = ~std::size_t {};

    void run()
    {
        const auto size = static_cast<std::size_t> (blockSize);
        Audio block { std::vector<float> (size), std::vector<float> (size) };
        std::uint32_t seed = 1;

        while (! ending)
        {
            if (processed >= holdAt.load (std::memory_order_relaxed))
            {
                const auto released = releases.load();
                held = true;
                while (releases == released)
                    std::this_thread::yield();
                held = false;
                continue;
            }

            if (withNoise)
            {
                fillWithNoise (block, seed);
            }
            else
            {
                std::fill (block.left.begin(), block.left.end(), 0.0f);
                std::fill (block.right.begin(), block.right.end(), 0.0f);
            }

            plugin.process (block, 0, blockSize);
            notFinite += countNotFinite (block);
            ++processed;
        }
    }

    Instance& plugin;
    const int blockSize;
    const bool withNoise;
    std::atomic<bool> ending { false }, held { false };
    std::atomic<std::size_t> processed { 0 }, notFinite { 0 }, holdAt { never }, releases { 0 };
    std::thread thread;
};

/** Blocks of 64 of noise on one thread without pause, while this one suspends and resumes as many times as asked, as
    hosts do to flush a plug-in. Says how many blocks went by and how many of their samples were not finite. */
void suspendRace (const std::vector<std::string>& files)
{
    constexpr int blockSize = 64;
    const Library library (files[0]);
    const auto rounds = std::stoi (files[1]);
    Instance plugin (library);
    plugin.resume (usualRate, blockSize);

    AudioThread audio (plugin, blockSize, true);

    for (int round = 0; round < rounds; ++round)
    {
        audio.letRun (1);
        plugin.suspend();
        audio.letRun (1);
        plugin.dispatch (opcode::mainsChanged, 0, 1);
    }

    audio.stop();
    std::cout << "rounds: " << rounds << ", blocks: " << audio.blocks()
              << ", samples not finite: " << audio.samplesNotFinite() << '\n';
}

/** Sets a parameter named as effGetParamName names it, given as NAME=VALUE. */
void setNamedParameter (Instance& plugin, const std::string& setting)
{
    const auto equals = setting.rfind ('=');
    const auto name = setting.substr (0, equals);

    for (std::int32_t index = 0; index < (*plugin).numParameters; ++index)
    {
        char text[256] {};
        plugin.dispatch (opcode::getParameterName, index, 0, text);

        if (name == text)
        {
            (*plugin).setParameter (&*plugin, index, std::stof (setting.substr (equals + 1)));
            return;
        }
    }

    fail ("no parameter is named " + name);
}

/** Plays a click of 1 ms at the start of this many samples of silence, and returns how long after its start the
    first sound after a pause came, or 0 when none came. */
long echoDelay (Instance& plugin, double sampleRate, long length)
{
    constexpr double pi = 3.14159265358979323846;
    const auto size = static_cast<std::size_t> (length);
    const auto clickLength = static_cast<std::size_t> (sampleRate / 1000);
    Audio audio { std::vector<float> (size), std::vector<float> (size) };

    for (std::size_t i = 0; i < clickLength && i < size; ++i)
        audio.left[i] = audio.right[i] =
            0.5f * static_cast<float> (std::sin (2 * pi * double (i) / double (clickLength)));

    plugin.processAll (audio, 0, announcedBlock);

    const auto pause = static_cast<std::size_t> (sampleRate / 2000);
    std::size_t start = size, quiet = 0;

    for (std::size_t i = 0; i < size; ++i)
    {
        if (std::abs (audio.left[i]) <= 0.01f)
            ++quiet;
        else if (start == size)
            start = i, quiet = 0;
        else if (quiet >= pause)
            return static_cast<long> (i - start);
        else
            quiet = 0;
    }

    return 0;
}

/** Blocks of one sample on one thread without pause, while this one sets the rate, 96 and 48 kHz in turn, as many
    times as asked, after the given NAME=VALUE settings. After each change the audio thread processes 16 blocks more,
    then waits while this one finds the echo of a click. A change of rate restarts the delay time's glide from 0,
   and a free delay time lasts as long in seconds at every rate: the echo is compared with one found as long after a
    restart at 48 kHz. Says how many changes left the plug-in at another rate. */
void rateRace (const std::vector<std::string>& files)
{
    constexpr double highRate = 96000.0;
    constexpr int blocksAfterChange = 16;
    const Library library (files[0]);
    const auto rounds = std::stoi (files[1]);
    Instance plugin (library);

    for (std::size_t setting = 2; setting < files.size(); ++setting)
        setNamedParameter (plugin, files[setting]);

    plugin.resume (usualRate, announcedBlock);
    plugin.suspend();
    plugin.dispatch (opcode::mainsChanged, 0, 1);
    Audio sample { { 0.0f }, { 0.0f } };
    for (int block = 0; block < blocksAfterChange; ++block)
        plugin.process (sample, 0, 1);

    const auto afterRestart = echoDelay (plugin, usualRate, static_cast<long> (usualRate / 2));
    std::cout << "echo after a restart: " << afterRestart << " samples at 48000 Hz\n";

    if (afterRestart == 0)
        fail ("no echo");

    const auto echoSeconds = static_cast<double> (afterRestart) / usualRate;
    int wrong = 0;
    AudioThread audio (plugin, 1, false);

    for (int round = 0; round < rounds; ++round)
    {
        const auto rate = round % 2 == 0 ? highRate : usualRate, otherRate = round % 2 == 0 ? usualRate : highRate;
        audio.letRun (blocksAfterChange);
        // Straight to the plug-in: the transport that the audio thread reads stays as it is.
        plugin.dispatch (opcode::setSampleRate, 0, 0, nullptr, static_cast<float> (rate));
        audio.holdAfter (blocksAfterChange);

        // The other rate would make it half or twice as long. A late hold lets the glide lengthen it a little.
        const auto expected = std::lround (echoSeconds * rate), atTheOtherRate = std::lround (echoSeconds * otherRate);
        const auto measured = echoDelay (plugin, rate, expected * 5 / 2);

        if ((measured == 0 || std::labs (measured - atTheOtherRate) < std::labs (measured - expected)) && ++wrong <= 5)
            std::cout << "set to " << rate << " Hz, the echo came after " << measured << " samples instead of "
                      << expected << '\n';

        audio.release();
    }

    audio.stop();
    std::cout << "wrong rates: " << wrong << " of " << rounds << '\n';
}

/** Renders the input into outputs that are the other channel's inputs: first both crossed, then the left output into
    the right input and the right one apart. Writes the two renders one after the other. */
void aliasedOutputs (const std::vector<std::string>& files)
{
    const Library library (files[0]);
    const auto input = readWav (files[1]);
    Audio renders;

    for (const bool crossed : { true, false })
    {
        Instance plugin (library);
        plugin.resume (usualRate, announcedBlock);
        auto audio = input;
        auto apart = input;

        for (std::size_t at = 0; at < audio.size(); at += announcedBlock)
        {
            float* outputs[] = { audio.right.data() + at, crossed ? audio.left.data() + at : apart.right.data() + at };
            plugin.process (audio, at, blockAt (at, audio.size(), announcedBlock), outputs);
        }

        renders.append ({ audio.right, crossed ? audio.left : apart.right });
    }

    writeWav (files[2], renders, usualRate);
}

/** Renders the input three times with inputs missing: no list at all, then no right input, then no left one. Writes
    the three renders one after the other. */
void nullInputs (const std::vector<std::string>& files)
{
    const Library library (files[0]);
    auto input = readWav (files[1]);
    Audio renders;

    enum class Missing
    {
        list,
        right,
        left
    };

    for (const auto missing : { Missing::list, Missing::right, Missing::left })
    {
        Instance plugin (library);
        plugin.resume (usualRate, announcedBlock);
        Audio output { std::vector<float> (input.size()), std::vector<float> (input.size()) };

        for (std::size_t at = 0; at < input.size(); at += announcedBlock)
        {
            float* inputs[] = { missing == Missing::left ? nullptr : input.left.data() + at,
                                missing == Missing::right ? nullptr : input.right.data() + at };
            float* outputs[] = { output.left.data() + at, output.right.data() + at };
            plugin.processChannels (missing == Missing::list ? nullptr : inputs, outputs,
                                    blockAt (at, input.size(), announcedBlock));
        }

        renders.append (output);
    }

    writeWav (files[2], renders, usualRate);
}

/** A question whose answer the plug-in writes through a pointer, asked with null there. */
struct NullQuestion
{
    const char* name;
    std::int32_t code;
    bool inputArrangement; // in the value, where effSetSpeakerArrangement takes it
};

constexpr NullQuestion nullQuestions[] = {
    { "editor-bounds", opcode::editorBounds, false },
    { "editor-open", opcode::editorOpen, false },
    { "chunk", opcode::getChunk, false },
    { "input-properties", opcode::getInputProperties, false },
    { "output-properties", opcode::getOutputProperties, false },
    { "speakers-without-output", opcode::setSpeakerArrangement, true },
    { "speakers-without-input", opcode::setSpeakerArrangement, false },
    { "can-do", opcode::canDo, false },
};

/** Asks the named questions in turn, with null where the answer or the question should be, and says what each
    answered. effSetSpeakerArrangement is asked once with a stereo input and no output, once the other way round. */
void nullPointers (const std::vector<std::string>& files)
{
    const Library library (files[0]);
    Instance plugin (library);
    SpeakerArrangement stereo { stereoArrangement, 2 };

    for (std::size_t asked = 1; asked < files.size(); ++asked)
    {
        const auto* question = std::find_if (std::begin (nullQuestions), std::end (nullQuestions),
                                             [&] (const auto& known) { return files[asked] == known.name; });

        if (question == std::end (nullQuestions))
            fail ("no question " + files[asked]);

        const bool withOutput = question->code == opcode::setSpeakerArrangement && ! question->inputArrangement;
        const auto answer = plugin.dispatch (question->code, 0,
                                             question->inputArrangement ? reinterpret_cast<std::intptr_t> (&stereo) : 0,
                                             withOutput ? &stereo : nullptr);
        std::cout << question->name << ": " << answer << std::endl;
    }
}

/** The memory that the process holds now and at most so far, in bytes. */
struct Resident
{
    std::size_t now = 0, peak = 0;
};

Resident resident()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters {};
    GetProcessMemoryInfo (GetCurrentProcess(), &counters, sizeof counters);
    return { counters.WorkingSetSize, counters.PeakWorkingSetSize };
#else
    std::ifstream status ("/proc/self/status");
    Resident memory;

    for (std::string line; std::getline (status, line);)
    {
        if (line.rfind ("VmRSS:", 0) == 0)
            memory.now = std::stoull (line.substr (6)) * 1024;
        if (line.rfind ("VmHWM:", 0) == 0)
            memory.peak = std::stoull (line.substr (6)) * 1024;
    }

    return memory;
#endif
}

/** Ends the process at once when it holds more than the cap, before it takes the machine's memory. */
class MemoryCap
{
public:
    explicit MemoryCap (std::size_t bytes)
        : thread (
            [this, bytes]
            {
                while (! ending)
                {
                    if (resident().now > bytes)
                    {
                        std::printf ("resident memory passed %zu MiB\n", bytes >> 20);
                        std::fflush (stdout);
                        std::_Exit (3);
                    }
                    std::this_thread::sleep_for (std::chrono::milliseconds (2));
                }
            })
    {
    }

    ~MemoryCap()
    {
        ending = true;
        thread.join();
    }

private:
    std::atomic<bool> ending { false };
    std::thread thread;
};

/** Announces the given block size and resumes, then processes ordinary blocks of noise and two longer than hosts
    mostly use, into separate outputs and into one. Says the peak of the memory that it held. The plug-in is called
    from where no exception may leave, as from a host written in C: one that escapes ends the process. */
void announcedBlockSize (const std::vector<std::string>& files)
{
    constexpr int longBlock = 20000;
    const MemoryCap cap (std::size_t { 1 } << 30);
    const Library library (files[0]);
    const auto announced = static_cast<int> (std::stoll (files[1]));
    Instance plugin (library);
    Audio audio { std::vector<float> (longBlock), std::vector<float> (longBlock) };
    std::uint32_t seed = 1;

    [&]() noexcept
    {
        plugin.resume (usualRate, announced);

        for (int block = 0; block < 8; ++block)
        {
            fillWithNoise (audio, seed);
            plugin.process (audio, 0, announcedBlock);
        }

        plugin.process (audio, 0, longBlock);
        float* oneBuffer[] = { audio.left.data(), audio.left.data() };
        plugin.process (audio, 0, longBlock, oneBuffer);
        plugin.suspend();
    }();

    std::cout << "samples not finite: " << countNotFinite (audio) << "\npeak: " << (resident().peak >> 20) << " MiB"
              << std::endl;
}

/** What the host sees of a close: the calls that the plug-in makes to it meanwhile, and what the dispatcher that it
    kept from before answers, during the close and after. */
struct CloseWatch
{
    Dispatcher kept = nullptr;
    bool closing = false;
    std::vector<std::int32_t> calls;
    std::intptr_t keptAnswer = -1, ownAnswer = -1;
    bool restored = false;
};

CloseWatch closeWatch;

std::intptr_t watchTheClose (Effect* effect, std::int32_t code, std::int32_t, std::intptr_t, void*, float)
{
    if (code == hostOpcode::version)
        return 2400;

    if (closeWatch.closing && effect != nullptr)
    {
        closeWatch.calls.push_back (code);

        // Once, from inside the close: through the kept dispatcher, and through the one that the effect holds now.
        if (closeWatch.calls.size() == 1)
        {
            closeWatch.keptAnswer = closeWatch.kept (effect, opcode::getVstVersion, 0, 0, nullptr, 0.0f);
            closeWatch.restored = effect->dispatcher != closeWatch.kept;
            closeWatch.ownAnswer = effect->dispatcher (effect, opcode::getVstVersion, 0, 0, nullptr, 0.0f);
        }
    }

    return 0;
}

/** Plays, keeps the dispatcher and the process call that the effect holds, closes it, and calls both on it after the
    close. Says what the plug-in asked of the host during the close, what the two dispatchers answered when asked from
    there, and what the kept one answers after. */
void callsDuringClose (const std::vector<std::string>& files)
{
    const Library library (files[0]);
    auto* effect = library.entryPoint() (watchTheClose);

    if (effect == nullptr || effect->magic != effectMagic)
        fail ("not a plug-in");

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

    closeWatch.kept = effect->dispatcher;
    const auto keptProcess = effect->processReplacing;
    closeWatch.closing = true;
    dispatch (opcode::close);
    closeWatch.closing = false;

    std::cout << "calls to the host during the close:";
    for (const auto code : closeWatch.calls)
        std::cout << ' ' << code;
    std::cout << (closeWatch.calls.empty() ? " none\n" : "\n");

    if (! closeWatch.calls.empty())
        std::cout << "from there, the kept dispatcher answered " << closeWatch.keptAnswer << "; the effect's own "
                  << (closeWatch.restored ? "was the wrapper's again" : "was still the kept one") << " and answered "
                  << closeWatch.ownAnswer << '\n';

    std::cout << std::flush;
    std::cout << "after the close, the kept dispatcher answered "
              << closeWatch.kept (effect, opcode::getVstVersion, 0, 0, nullptr, 0.0f) << std::endl;
    keptProcess (effect, channels, channels, announcedBlock);
    std::cout << "after the close, the kept process call returned" << std::endl;
}

#ifdef _WIN32
LRESULT CALLBACK handleWindowMessage (HWND window, UINT message, WPARAM first, LPARAM second)
{
    return message == WM_CLOSE ? 0 : DefWindowProcW (window, message, first, second);
}

/** Opens the editor in a window, then follows the lines on the standard input: "set INDEX VALUE" sets a parameter,
    "close" closes the editor and its window and ends. Says what it did after each step. */
void editor (const std::vector<std::string>& files)
{
    const Library library (files[0]);
    Instance plugin (library);
    plugin.resume (usualRate, announcedBlock);

    EditorBounds* bounds = nullptr;
    plugin.dispatch (opcode::editorBounds, 0, 0, &bounds);

    if (bounds == nullptr)
        fail ("no editor");

    const auto width = bounds->right - bounds->left, height = bounds->bottom - bounds->top;
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = handleWindowMessage;
    windowClass.hInstance = GetModuleHandleW (nullptr);
    windowClass.lpszClassName = L"MarvolenRawHost";
    RegisterClassW (&windowClass);

    constexpr DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
    RECT frame { 0, 0, width, height };
    AdjustWindowRect (&frame, style, FALSE);
    auto* window =
        CreateWindowW (windowClass.lpszClassName, L"Marvolen", style | WS_VISIBLE, 0, 0, frame.right - frame.left,
                       frame.bottom - frame.top, nullptr, nullptr, windowClass.hInstance, nullptr);
    plugin.dispatch (opcode::editorOpen, 0, 0, window);
    std::cout << "editor open: " << width << " x " << height << std::endl;

    std::atomic<bool> lineWaiting { false };
    std::string line;
    const auto readLine = [&]
    {
        std::thread (
            [&]
            {
                if (! std::getline (std::cin, line))
                    line = "close";
                lineWaiting = true;
            })
            .detach();
    };

    for (readLine();; Sleep (10))
    {
        for (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE);)
        {
            TranslateMessage (&message);
            DispatchMessageW (&message);
        }

        plugin.dispatch (opcode::editorIdle);

        if (! lineWaiting.exchange (false))
            continue;

        if (line.rfind ("set ", 0) == 0)
        {
            const auto space = line.find (' ', 4);
            (*plugin).setParameter (&*plugin, std::stoi (line.substr (4, space - 4)), std::stof (line.substr (space)));
            std::cout << "set" << std::endl;
            readLine();
        }
        else
        {
            break;
        }
    }

    plugin.dispatch (opcode::editorClose);
    DestroyWindow (window);
    std::cout << "closed" << std::endl;
}
#endif

#include "HeldUpScenarios.h"

using Scenario = void (*) (const std::vector<std::string>&);

struct NamedScenario
{
    const char* name;
    Scenario run;
    std::size_t numFiles;
};

constexpr NamedScenario scenarios[] = {
    { "suspended", suspended, 3 },
    { "shared-outputs", sharedOutputs, 3 },
    { "rate-while-resumed", rateWhileResumed, 3 },
    { "answers", answers, 2 },
    { "unloads", unloads, 3 },
    { "suspend-race", suspendRace, 2 },
    { "rate-race", rateRace, 2 },
    { "aliased-outputs", aliasedOutputs, 3 },
    { "null-inputs", nullInputs, 3 },
    { "null-pointers", nullPointers, 2 },
    { "announced-block-size", announcedBlockSize, 2 },
    { "calls-during-close", callsDuringClose, 1 },
    { "held-up", heldUp, 4 },
    { "real-time-reset", realTimeReset, 2 },
    { "close-in-block", closeInBlock, 1 },
    { "change-within-resume", changeWithinResume, 2 },
#ifdef _WIN32
    { "editor", editor, 1 },
#endif
};
} // namespace
} // namespace marvolen::rawhost

int main (int argc, char** argv)
{
    using namespace marvolen::rawhost;
    const std::vector<std::string> words (argv + std::min (argc, 1), argv + argc);

    try
    {
        for (const auto& scenario : scenarios)
            if (! words.empty() && words[0] == scenario.name && words.size() > scenario.numFiles)
                return scenario.run ({ words.begin() + 1, words.end() }), 0;

        fail ("usage: marvolen-rawhost SCENARIO PLUGIN [FILE...]");
    }
    catch (const std::exception& failure)
    {
        std::cerr << "marvolen-rawhost: " << failure.what() << '\n';
        return 1;
    }
}
