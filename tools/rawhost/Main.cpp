// A second host of our own, for the paths that real hosts take and our development host does not: processing while
// suspended, shared and missing outputs, a rate changed while resumed, questions without answer space, a close on
// another thread followed by an unload, and an editor where the display makes no vertical blank. It knows the plug-in
// only through the interface's numbers (Abi.h) and hands its findings to the binary tests as text and WAV files.

#include "Abi.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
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
        effect->processReplacing (effect, channels, outputs != nullptr ? outputs : channels, length);
        time.samplePosition += length;
        time.quarterNotePosition = time.samplePosition / time.sampleRate * time.tempo / 60.0;
    }

    void processAll (Audio& audio, std::size_t start, int blockSize)
    {
        for (auto at = start; at < audio.size(); at += static_cast<std::size_t> (blockSize))
            process (
                audio, at,
                static_cast<int> (std::min<std::size_t> (static_cast<std::size_t> (blockSize), audio.size() - at)));
    }

private:
    static std::intptr_t answer (Effect* effect, std::int32_t code, std::int32_t, std::intptr_t, void*, float)
    {
        if (code == hostOpcode::version)
            return 2400;

        if (code == hostOpcode::getTime && effect != nullptr && effect->user != nullptr)
            return reinterpret_cast<std::intptr_t> (&static_cast<Instance*> (effect->user)->time);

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

std::size_t countSounding (const Audio& audio)
{
    const auto sounding = [] (float sample) { return sample != 0.0f; };
    return static_cast<std::size_t> (std::count_if (audio.left.begin(), audio.left.end(), sounding)
                                     + std::count_if (audio.right.begin(), audio.right.end(), sounding));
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
            plugin.process (audio, at, static_cast<int> (std::min<std::size_t> (longBlock, audio.size() - at)),
                            outputs);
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
