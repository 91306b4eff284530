#pragma once

#include <cstddef>
#include <cstdint>

// VST 2.4 as a host sees it in memory: written down from the interface's published numbers and offsets, apart from
// the plug-in's own declarations, so that a wrong number on either side shows up as a wrong answer here.
namespace marvolen::rawhost
{
struct Effect;

using HostCallback = std::intptr_t (*) (Effect*, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                                        void* data, float option);
using Dispatcher = HostCallback;
using Process = void (*) (Effect*, float** inputs, float** outputs, std::int32_t numSamples);
using SetParameter = void (*) (Effect*, std::int32_t index, float value);
using GetParameter = float (*) (Effect*, std::int32_t index);
using EntryPoint = Effect* (*)(HostCallback);

struct Effect
{
    std::int32_t magic;
    Dispatcher dispatcher;
    void* processAccumulating;
    SetParameter setParameter;
    GetParameter getParameter;
    std::int32_t numPrograms, numParameters, numInputs, numOutputs, flags;
    std::intptr_t reserved[2];
    std::int32_t initialDelay, qualities[2];
    float ioRatio;
    void* object; // the plug-in's
    void* user;   // the host's
    std::int32_t uniqueId, version;
    Process processReplacing;
    void* processDoubleReplacing;
    char future[56];
};

constexpr bool wide = sizeof (void*) == 8;
static_assert (offsetof (Effect, flags) == (wide ? 56 : 36));
static_assert (offsetof (Effect, reserved) == (wide ? 64 : 40));
static_assert (offsetof (Effect, user) == (wide ? 104 : 68));
static_assert (offsetof (Effect, uniqueId) == (wide ? 112 : 72));
static_assert (offsetof (Effect, processReplacing) == (wide ? 120 : 80));
static_assert (sizeof (Effect) == (wide ? 192 : 144));

constexpr std::int32_t effectMagic = 0x56737450; // "VstP"

namespace opcode
{
constexpr std::int32_t open = 0, close = 1, setSampleRate = 10, setBlockSize = 11, mainsChanged = 12, editorBounds = 13,
                       editorOpen = 14, editorClose = 15, editorIdle = 19, getChunk = 23, setChunk = 24,
                       getTailSize = 52, getSpeakerArrangement = 69;
constexpr std::int32_t getParameterName = 8, getInputProperties = 33, getOutputProperties = 34,
                       setSpeakerArrangement = 42, canDo = 51, getVstVersion = 58;
} // namespace opcode

namespace hostOpcode
{
constexpr std::int32_t version = 1, getTime = 7;
}

struct EditorBounds
{
    std::int16_t top, left, bottom, right;
};

struct SpeakerArrangement
{
    std::int32_t type, numChannels;
};

constexpr std::int32_t stereoArrangement = 1;

/** The transport, as far as a delay reads it. */
struct TimeInfo
{
    double samplePosition, sampleRate, nanoSeconds, quarterNotePosition, tempo, barStart, cycleStart, cycleEnd;
    std::int32_t timeSignatureNumerator, timeSignatureDenominator, smpteOffset, smpteFrameRate, samplesToNextClock,
        flags;
};

static_assert (offsetof (TimeInfo, tempo) == 32 && offsetof (TimeInfo, flags) == 84);

namespace timeFlag
{
constexpr std::int32_t playing = 1 << 1, quarterNotesValid = 1 << 9, tempoValid = 1 << 10, timeSignatureValid = 1 << 13;
}
} // namespace marvolen::rawhost
