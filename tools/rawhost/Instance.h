#pragma once

#include "Abi.h"
#include "Audio.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace marvolen::rawhost
{
constexpr double usualRate = 48000.0;
constexpr int announcedBlock = 512;

/** A loaded binary. Unloading it is up to the caller, as hosts do it at times of their own. */
class Library
{
public:
    explicit Library (const std::string& path);

    EntryPoint entryPoint() const;
    void unload();

private:
    void* handle = nullptr;
};

/** The length of the block that starts at `at`: `blockSize`, or what is left of the `total`. */
int blockAt (std::size_t at, std::size_t total, int blockSize);

/** One instance, resumed or not, under a transport at 120 bpm that runs from bar 1 as the blocks go by. */
class Instance
{
public:
    explicit Instance (const Library& library);
    Instance (const Instance&) = delete;
    ~Instance() { close(); }

    /** Closes the instance, on the thread that calls this. */
    void close();

    Effect& operator*() const { return *effect; }

    std::intptr_t dispatch (std::int32_t code, std::int32_t index = 0, std::intptr_t value = 0, void* data = nullptr,
                            float option = 0.0f)
    {
        return effect->dispatcher (effect, code, index, value, data, option);
    }

    void setRate (double sampleRate);
    void resume (double sampleRate, int blockSize);
    void suspend() { dispatch (opcode::mainsChanged, 0, 0); }

    /** Processes in place, or into the given outputs. */
    void process (Audio& audio, std::size_t start, int length, float** outputs = nullptr);

    /** Hands the plug-in these very lists, null or not. */
    void processChannels (float** inputs, float** outputs, int length);

    void processAll (Audio& audio, std::size_t start, int blockSize);

    /** Hears every call that the plug-in makes to the host for this instance, before it is answered. */
    std::function<void (std::int32_t code)> whenCalled;

private:
    static std::intptr_t answer (Effect* effect, std::int32_t code, std::int32_t, std::intptr_t, void*, float);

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

/** Sets a parameter named as effGetParamName names it, given as NAME=VALUE. */
void setNamedParameter (Instance& plugin, const std::string& setting);
} // namespace marvolen::rawhost
