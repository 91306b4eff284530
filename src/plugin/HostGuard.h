#pragma once

namespace marvolen::vst2
{
#include "Vst2.h"
}

#include <atomic>
#include <mutex>
#include <vector>

namespace marvolen
{
/** Stands between the host and JUCE's VST 2.4 wrapper, on the paths that real hosts take and the wrapper does not
    survive: a suspend, resume or rate change while another thread processes, processing while suspended, outputs that
    share a buffer, are missing or are another channel's input, missing inputs, absurd block sizes, a sample rate set
    while resumed, and questions asked without anywhere to put the answer. No exception leaves it for the host. It
    also reports only the flags that the plug-in means: the wrapper adds "no sound in stop" to a delay whose tail it
    counts as 0.

    It takes over the entry points of the effect that the wrapper made, and hands them back when the effect closes.
    The effect's user pointer is the host's, so the guards find themselves in a table of their own; a call for an
    effect that is not there answers 0. Everything else passes through unchanged. */
class HostGuard
{
public:
    /** Returns the same effect, now behind a guard. */
    static vst2::AEffect* guard (vst2::AEffect& effect);

    /** Longer blocks reach the wrapper in parts of this length, and a longer announced block size is told it as this:
        the plug-in's memory follows the block size. */
    static constexpr int longestBlock = 65536;

private:
    enum class Mains
    {
        unknown, // the wrapper resumes by itself on the first block
        resumed,
        suspended
    };

    explicit HostGuard (vst2::AEffect& effect);

    static HostGuard* of (const vst2::AEffect* effect);

    static vst2::VstIntPtr dispatch (vst2::AEffect*, int opcode, int index, vst2::VstIntPtr value, void* data,
                                     float option);
    static void processFloats (vst2::AEffect*, float** inputs, float** outputs, int numSamples);
    static void processDoubles (vst2::AEffect*, double** inputs, double** outputs, int numSamples);
    static void setParameter (vst2::AEffect*, int index, float value);
    static float getParameter (vst2::AEffect*, int index);

    vst2::VstIntPtr dispatch (int opcode, int index, vst2::VstIntPtr value, void* data, float option);
    vst2::VstIntPtr passOn (int opcode, int index = 0, vst2::VstIntPtr value = 0, void* data = nullptr,
                            float option = 0.0f);
    vst2::VstIntPtr changeMains (bool resume);
    vst2::VstIntPtr setSampleRate (float sampleRate);
    void handBackEntryPoints();

    // The host's threads and the audio thread meet in `state`. A block runs only while no change does, and a change
    // waits for the block in flight, on the host's thread: the audio thread never waits. A block that arrives while
    // a change runs, or while suspended, comes out silent. `started` says that a block has run, so that the wrapper
    // has resumed, by itself if the host never did.
    static constexpr unsigned processing = 1, changing = 2, silent = 4, failed = 8, started = 16;
    static constexpr unsigned blocking = processing | changing | silent | failed;

    /** False when the block must come out silent. */
    bool beginBlock();
    void endBlock();

    template <typename Change>
    vst2::VstIntPtr whileNoBlockRuns (Change change);

    /** Buffers of our own for the channels that the host's cannot serve as they are: outputs missing or repeated,
        inputs missing or written over by another channel's output. They are made when first needed, and grow when
        a longer block than before needs them, never beyond `longestBlock`. */
    template <typename Sample>
    struct StandIns
    {
        void resize (int numInputs, int numOutputs);

        /** Fills the lists to hand on for the part of a block that begins at `offset`. */
        void prepare (Sample** inputs, Sample** outputs, int offset, int numSamples);
        void copyBack (Sample** outputs, int offset, int numSamples) const;

        Sample** inputs() { return handedInputs.data(); }
        Sample** outputs() { return handedOutputs.data(); }

    private:
        std::vector<Sample*> handedInputs, handedOutputs;
        std::vector<bool> inputStandsIn, outputStandsIn;
        std::vector<Sample> samples;
        int capacity = 0;
    };

    template <typename Sample, typename Wrapped>
    void process (Sample** inputs, Sample** outputs, int numSamples, Wrapped wrapped, StandIns<Sample>& standIns);

    vst2::AEffect& effect;
    const vst2::AEffectDispatcherProc wrappedDispatcher;
    const vst2::AEffectProcessProc wrappedProcess;
    const vst2::AEffectProcessDoubleProc wrappedProcessDouble;
    const vst2::AEffectSetParameterProc wrappedSetParameter;
    const vst2::AEffectGetParameterProc wrappedGetParameter;

    std::atomic<unsigned> state { 0 };

    // Changed only by the host's threads, one change at a time.
    std::mutex changes;
    Mains mains = Mains::unknown;
    float sampleRate = 0.0f, preparedSampleRate = 0.0f;

    StandIns<float> floatStandIns;
    StandIns<double> doubleStandIns;
};
} // namespace marvolen
