/*
 * Lays out the structs and numbers through which a VST 2.4 host and plug-in talk across a binary
 * boundary. The two sides share an AEffect: the host calls its function pointers, and requests in
 * either direction are an opcode with general arguments whose meaning depends on that opcode.
 * Nothing checks the two sides against each other at run time, so a field moved or a constant
 * renumbered would compile and then fail inside a host.
 */
#pragma once

// As much of the VST 2.4 binary interface as JUCE's wrapper and our development host use, under the names that the
// wrapper expects. It is included inside a namespace, so it includes nothing. Hosts rely on every number and offset.

using VstIntPtr = __INTPTR_TYPE__;

// A macro ignores the namespace that this header is included in, unlike the other names here.
#define kVstVersion 2400

// Declared ahead because the function types below take a pointer to it, and it in turn holds
// pointers of those types.
struct AEffect;

using AEffectDispatcherProc = VstIntPtr (*) (AEffect*, int opcode, int index, VstIntPtr value, void* data,
                                             float option);
using audioMasterCallback = AEffectDispatcherProc;
using AEffectProcessProc = void (*) (AEffect*, float** inputs, float** outputs, int numSamples);
using AEffectProcessDoubleProc = void (*) (AEffect*, double** inputs, double** outputs, int numSamples);
using AEffectSetParameterProc = void (*) (AEffect*, int index, float value);
using AEffectGetParameterProc = float (*) (AEffect*, int index);

/** What the entry point hands to the host. */
struct AEffect
{
    int magic;
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process;
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;
    int numPrograms, numParams, numInputs, numOutputs, flags;
    // Pointers rather than ints, so these slots grow with the pointer size, as the layout
    // requires.
    void* forTheHost[2];
    int initialDelay;
    int unused[3];
    void* object;
    void* user;
    int uniqueID, version;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    // Part of the agreed size, though nothing is named in it.
    char padding[56];
};

// With 8-byte pointers: 40 bytes up to getParameter, counting 4 of alignment after magic; 64 after
// the five ints and 4 more of alignment; 80, 96 and 112 after user; 120 after version; 136 after
// the last two functions; and 192 with the padding. With 4-byte pointers no alignment is needed
// and the sum is 144.
static_assert (sizeof (AEffect) == (sizeof (void*) == 8 ? 192 : 144));

enum EffectFlags
{
    // Bits to be combined in AEffect::flags: an editor, processReplacing and chunks together give
    // 1 + 16 + 32 = 49.
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12
};

/** What the host asks of the plug-in. */
enum EffectOpcodes
{
    // Every value is written out, so an opcode can be added without shifting the rest. The gaps
    // are numbers that this header does not name.
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effIdentify = 22,
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effString2Parameter = 27,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,
    effGetTailSize = 52,
    effKeysRequired = 57,
    effGetVstVersion = 58,
    effGetCurrentMidiProgram = 63,
    effGetSpeakerArrangement = 69,
    effSetTotalSampleToProcess = 73,
    effSetProcessPrecision = 77,
    effGetNumMidiInputChannels = 78,
    effGetNumMidiOutputChannels = 79
};

/** What the plug-in asks of the host. */
enum AudioMasterOpcodesX
{
    // A separate numbering from the one above: 1 means effClose towards the plug-in but
    // audioMasterVersion towards the host.
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,
    audioMasterIOChanged = 13,
    audioMasterSizeWindow = 15,
    audioMasterGetCurrentProcessLevel = 23,
    audioMasterVendorSpecific = 35,
    audioMasterCanDo = 37,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44
};

inline constexpr int kPlugCategEffect = 1;
inline constexpr int kVstProcessPrecision64 = 1;

struct ERect
{
    // Edges, not sizes, with the vertical one first: 800 wide and 600 high at the origin is { 0,
    // 0, 600, 800 }.
    short top, left, bottom, right;
};

/** The transport. Its flags say which fields hold a value. */
struct VstTimeInfo
{
    // The eight doubles come first, so the struct has no gaps: 64 bytes, then 24 of ints.
    double samplePos, sampleRate, nanoSeconds, ppqPos, tempo, barStartPos, cycleStartPos, cycleEndPos;
    int timeSigNumerator, timeSigDenominator, smpteOffset, smpteFrameRate, samplesToNextClock, flags;
};

enum TransportFlags
{
    // Bits 1 to 3 give the transport's state, bits 8 to 15 say what is valid. Playing with a valid
    // tempo is 2 + 1024 = 1026.
    kVstTransportPlaying = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording = 1 << 3,
    kVstNanosValid = 1 << 8,
    kVstPpqPosValid = 1 << 9,
    kVstTempoValid = 1 << 10,
    kVstBarsValid = 1 << 11,
    kVstCyclePosValid = 1 << 12,
    kVstTimeSigValid = 1 << 13,
    kVstSmpteValid = 1 << 14,
    kVstClockValid = 1 << 15
};

// Nothing below means anything to a stereo effect without MIDI, but the wrapper answers for it all the same.

// clang-format off
enum FrameRates
{
    // Counted from 0, so kVstSmpteFilm35mm is 7; the next is set to 10 by hand, which leaves out 8
    // and 9.
    kVstSmpte24fps, kVstSmpte25fps, kVstSmpte2997fps, kVstSmpte30fps, kVstSmpte2997dfps, kVstSmpte30dfps,
    kVstSmpteFilm16mm, kVstSmpteFilm35mm, kVstSmpte239fps = 10, kVstSmpte249fps, kVstSmpte599fps, kVstSmpte60fps
};

enum SpeakerArrangements
{
    // Counted up from -2, so that mono is 0, stereo is 1 and the last is 28. An entry added in the
    // middle would shift those after it.
    kSpeakerArrUserDefined = -2, kSpeakerArrEmpty, kSpeakerArrMono, kSpeakerArrStereo, kSpeakerArrStereoSurround,
    kSpeakerArrStereoCenter, kSpeakerArrStereoSide, kSpeakerArrStereoCLfe, kSpeakerArr30Cine, kSpeakerArr30Music,
    kSpeakerArr31Cine, kSpeakerArr31Music, kSpeakerArr40Cine, kSpeakerArr40Music, kSpeakerArr41Cine,
    kSpeakerArr41Music, kSpeakerArr50, kSpeakerArr51, kSpeakerArr60Cine, kSpeakerArr60Music, kSpeakerArr61Cine,
    kSpeakerArr61Music, kSpeakerArr70Cine, kSpeakerArr70Music, kSpeakerArr71Cine, kSpeakerArr71Music,
    kSpeakerArr80Cine, kSpeakerArr80Music, kSpeakerArr81Cine, kSpeakerArr81Music, kSpeakerArr102
};

enum Speakers
{
    // Plain numbers from 1 to 19, not bits, so they cannot be combined in a mask.
    kSpeakerL = 1, kSpeakerR, kSpeakerC, kSpeakerLfe, kSpeakerLs, kSpeakerRs, kSpeakerLc, kSpeakerRc, kSpeakerS,
    kSpeakerSl, kSpeakerSr, kSpeakerTm, kSpeakerTfl, kSpeakerTfc, kSpeakerTfr, kSpeakerTrl, kSpeakerTrc, kSpeakerTrr,
    kSpeakerLfe2
};
// clang-format on

struct VstSpeakerProperties
{
    // 16 + 64 + 4 + 28 = 112 bytes for each speaker, which fixes where the next one in the array
    // starts.
    float position[4];
    char name[64];
    int type;
    char padding[28];
};

struct VstSpeakerArrangement
{
    int type, numChannels;
    VstSpeakerProperties speakers[8];
};

inline constexpr int kVstMaxLabelLen = 64, kVstMaxShortLabelLen = 8;
// Bits for VstPinProperties::flags: an active pin of a stereo pair has 1 + 2 = 3.
inline constexpr int kVstPinIsActive = 1 << 0, kVstPinIsStereo = 1 << 1, kVstPinUseSpeaker = 1 << 2;

struct VstPinProperties
{
    char label[kVstMaxLabelLen];
    int flags, arrangementType;
    char shortLabel[kVstMaxShortLabelLen];
    char padding[48];
};

inline constexpr int kVstMidiType = 1, kVstSysExType = 6;

// The common head of the events below: the first four ints lie at the same offsets in each, so a
// reader checks type before it treats the event as a MIDI or SysEx one.
struct VstEvent
{
    int type, byteSize, deltaFrames, flags;
    char payload[16];
};

// 24 + 8 = 32 bytes, the same size as VstEvent.
struct VstMidiEvent
{
    int type, byteSize, deltaFrames, flags, noteLength, noteOffset;
    char midiData[4], detune, noteOffVelocity, padding[2];
};

// With 8-byte pointers this takes 48 bytes, more than a VstEvent, so byte counts from one must not
// be used for the other.
struct VstMidiSysexEvent
{
    int type, byteSize, deltaFrames, flags, dumpBytes;
    VstIntPtr resvd1;
    char* sysexDump;
    VstIntPtr resvd2;
};

// numEvents, not the bound of 2, says how many pointers follow; a sender of more allocates a
// larger block. Five events with 8-byte pointers need 16 + 5 * 8 = 56 bytes.
struct VstEvents
{
    int numEvents;
    VstIntPtr unused;
    VstEvent* events[2];
};
