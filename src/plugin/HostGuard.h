#pragma once

namespace marvolen::vst2
{
#include "Vst2.h"
}

#include <atomic>
#include <chrono>
#include <vector>

namespace marvolen
{
/** Stands between the host and JUCE's VST 2.4 wrapper, on the paths that real hosts take and the wrapper does not
    survive: a suspend, resume or rate change while another thread processes, processing while suspended, outputs that
    share a buffer, are missing or are another channel's input, missing inputs, absurd block sizes, a sample rate set
    while resumed, and questions asked without anywhere to put the answer. No exception leaves it for the host. It
    also reports only the flags that the plug-in means: the wrapper adds "no sound in stop" to a delay whose tail it
    counts as 0. Before it passes on the host's editor close, it has the plug-in close the editor's dialogs
    (EditorClosing.h).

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
    void handBackEntryPoints();

    // The host's threads and the audio thread meet in `state`, and whoever holds the wrapper, a block or a change,
    // says so there. Neither ever waits for the other without bound, so a host that holds a block up in its own
    // callback while it asks for a change (its transport lock, say) cannot hang on us:
    // - A change is written into `asked`, marked there, and carried out by whoever holds the wrapper or gets it
    //   next. A host thread that finds it free carries the change out at once, as before.
    // - A host thread that finds a block in flight waits for it, sleeping after a short spin, so that a block on a
    //   thread of lower priority can end, and for `longestWait` at most. Then a thread of our own takes the wait
    //   over and carries the change out when the block ends: the change is deferred, and the call returns. Only
    //   where no thread can be made does the end of the block carry it out.
    // - A change asked for from within a block never waits, nor one that finds a change or a wait in flight: the
    //   end of that block, change or wait carries it out, after all that it does, and before it lets go.
    // - From the moment a change that a block must not overlap is asked for until it is carried out, every block
    //   that arrives comes out silent, so a suspend that returns before it is carried out is heard as one. The audio
    //   thread takes no lock of ours, and carries out no change of another thread's that needs more than a note: it
    //   carries out what its own host callback asked for within the block, once the block is done.
    // - A change that needs nothing of a block (a rate equal to the prepared one, a block size no larger) runs
    //   beside the block in flight instead, and reaches the wrapper when the block ends.
    // `started` says that a block has run, so that the wrapper has resumed, by itself if the host never did.
    static constexpr unsigned processing = 1, changing = 2, pending = 4, noted = 8, waiting = 16, silent = 32,
                              failed = 64, started = 128;
    static constexpr unsigned holding = processing | changing;

    /** False when the block must come out silent. */
    bool beginBlock();
    void endBlock();

    /** Has what is written in `asked` carried out, now or by whoever holds the wrapper; `kind` is `pending` when no
        block may overlap it, or `noted`. Each of these returns the wrapper's answer to a close that it carried out,
        or else `deferredClose`. */
    vst2::VstIntPtr ask (unsigned kind);
    /** Who waits out a block in flight: a host thread, for `longestWait` at most before it hands the wait to a
        thread of our own, which waits until the block ends; or, where no thread could be made, nobody. */
    enum class Waiter
    {
        host,
        ourOwn,
        none
    };

    vst2::VstIntPtr waitOutBlock (Waiter waiter);

    /** With the wrapper held as `changing`: carries out what is asked, until nothing is, and lets go. */
    vst2::VstIntPtr carryOut();
    void catchUp();
    void changeMains (bool resume);
    vst2::VstIntPtr close();

    /** What a close that is left to the block in flight answers: the wrapper's answer. */
    static constexpr vst2::VstIntPtr deferredClose = 1;

    /** How long a host thread waits for a block in flight before it leaves the change to the block's end: longer than
        a block takes in our own code, so that only a block that the host holds up leaves it there. */
    static constexpr auto longestWait = std::chrono::milliseconds (5);

    /** What the host asked for last; each count goes up with every ask. Written by the host's threads. */
    struct Asked
    {
        std::atomic<float> sampleRate { 0.0f };
        std::atomic<vst2::VstIntPtr> blockSize { 0 };
        std::atomic<Mains> mains { Mains::unknown };
        std::atomic<unsigned> sampleRates { 0 }, blockSizes { 0 }, suspends { 0 }, resumes { 0 };
        std::atomic<bool> close { false };
    };

    /** What the wrapper was told: the counts of the asks carried out, and the rate that it is prepared for. Only the
        holder of the wrapper as `changing` reads or writes it. */
    struct Told
    {
        float sampleRate = 0.0f, preparedSampleRate = 0.0f;
        vst2::VstIntPtr blockSize = 0;
        unsigned sampleRates = 0, blockSizes = 0, suspends = 0, resumes = 0;
        Mains mains = Mains::unknown;
    };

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
    Asked asked;
    Told told;

    /** What the wrapper is prepared for while the host has it resumed, and 0 while not: a rate or block size that asks
        no more needs nothing of a block in flight. */
    std::atomic<float> readySampleRate { 0.0f };
    std::atomic<vst2::VstIntPtr> readyBlockSize { 0 };

    StandIns<float> floatStandIns;
    StandIns<double> doubleStandIns;
};
} // namespace marvolen
