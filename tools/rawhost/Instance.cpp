/*
 * Loads a plug-in library, creates an effect from its entry point and drives it as a host does.
 * Requests go out through the dispatcher and audio through processReplacing, while the plug-in
 * calls back into answer, which finds its instance through the effect's user pointer. Both
 * directions share the transport in time: processing moves it on, and answer hands out its
 * address. The library has to stay loaded as long as an instance uses it.
 */
#include "Instance.h"

#include "Failure.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace marvolen::rawhost
{
Library::Library (const std::string& path)
{
#ifdef _WIN32
    handle = LoadLibraryA (path.c_str());
#else
    // RTLD_NOW makes unresolved functions fail here rather than in the middle of a block.
    handle = dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    if (handle == nullptr)
        fail ("cannot load " + path);
}

EntryPoint Library::entryPoint() const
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

void Library::unload()
{
#ifdef _WIN32
    FreeLibrary (static_cast<HMODULE> (handle));
#else
    dlclose (handle);
#endif
    handle = nullptr;
}

int blockAt (std::size_t at, std::size_t total, int blockSize)
{
    // The last block is cut short: of 100 samples in blocks of 64, the one at 64 gets 36. Past
    // total, the unsigned subtraction would wrap.
    return static_cast<int> (std::min<std::size_t> (static_cast<std::size_t> (blockSize), total - at));
}

Instance::Instance (const Library& library)
{
    effect = library.entryPoint() (answer);

    if (effect == nullptr || effect->magic != effectMagic)
        fail ("not a plug-in");

    // The user pointer is the host's to keep, and hosts do keep themselves there.
    effect->user = this;
    // Comes after the user pointer is set, so that callbacks made while opening find this
    // instance.
    dispatch (opcode::open);
}

void Instance::close()
{
    if (effect != nullptr)
        dispatch (opcode::close);

    // Cleared only after the dispatch, which needs it; a second close then does nothing.
    effect = nullptr;
}

void Instance::setRate (double sampleRate)
{
    // Set before the dispatch, so that a callback made during it already reads the new rate.
    time.sampleRate = sampleRate;
    dispatch (opcode::setSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
}

void Instance::resume (double sampleRate, int blockSize)
{
    setRate (sampleRate);
    dispatch (opcode::setBlockSize, 0, blockSize);
    dispatch (opcode::mainsChanged, 0, 1);
}

void Instance::process (Audio& audio, std::size_t start, int length, float** outputs)
{
    float* channels[] = { audio.left.data() + start, audio.right.data() + start };
    // Without separate outputs the block is processed in place, overwriting its input.
    processChannels (channels, outputs != nullptr ? outputs : channels, length);
}

void Instance::processChannels (float** inputs, float** outputs, int length)
{
    effect->processReplacing (effect, inputs, outputs, length);
    time.samplePosition += length;
    // Moved on only after the block, so that a time answer within it gives the block's start. At
    // 120 beats per minute, 48000 samples at 48 kHz make 2 quarter notes.
    time.quarterNotePosition = time.samplePosition / time.sampleRate * time.tempo / 60.0;
}

void Instance::processAll (Audio& audio, std::size_t start, int blockSize)
{
    // The block size must be above 0, or the loop would not advance.
    for (auto at = start; at < audio.size(); at += static_cast<std::size_t> (blockSize))
        process (audio, at, blockAt (at, audio.size(), blockSize));
}

std::intptr_t Instance::answer (Effect* effect, std::int32_t code, std::int32_t, std::intptr_t, void*, float)
{
    if (code == hostOpcode::version)
        return 2400;

    auto* const instance = effect != nullptr ? static_cast<Instance*> (effect->user) : nullptr;

    // Runs on the thread that the plug-in calls from, and before the answer, so it can hold the
    // time answer up.
    if (instance != nullptr && instance->whenCalled)
        instance->whenCalled (code);

    if (code == hostOpcode::getTime && instance != nullptr)
        return reinterpret_cast<std::intptr_t> (&instance->time);

    return 0;
}

void setNamedParameter (Instance& plugin, const std::string& setting)
{
    // Splits at the last equals sign, so the name may hold others: "Delay FB=0" gives "Delay FB"
    // and 0.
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
} // namespace marvolen::rawhost
