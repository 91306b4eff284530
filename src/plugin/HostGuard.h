#pragma once

namespace marvolen::vst2
{
#include "Vst2.h"
}

#include <atomic>
#include <vector>

namespace marvolen
{
/** Stands between the host and JUCE's VST 2.4 wrapper, on the paths that real hosts take and the wrapper does not
    survive: processing while suspended, outputs that share a buffer or are missing in blocks longer than announced,
    a sample rate set while resumed, and speaker arrangements asked for without anywhere to put them. It also reports
    only the flags that the plug-in means: the wrapper adds "no sound in stop" to a delay whose tail it counts as 0.

    Before it passes on the host's editor close, it has the plug-in close the editor's dialogs (EditorClosing.h).

    It takes over the entry points of the effect that the wrapper made, and ends with the effect. The effect's user
    pointer is the host's, so the guards find themselves in a table of their own. Everything else passes through
    unchanged. */
class HostGuard
{
public:
    /** Returns the same effect, now behind a guard. */
    static vst2::AEffect* guard (vst2::AEffect& effect);

private:
    enum class Mains
    {
        unknown, // the wrapper resumes by itself on the first block
        resumed,
        suspended
    };

    explicit HostGuard (vst2::AEffect& effect);

    static HostGuard& of (const vst2::AEffect* effect);

    static vst2::VstIntPtr dispatch (vst2::AEffect*, int opcode, int index, vst2::VstIntPtr value, void* data,
                                     float option);
    static void processFloats (vst2::AEffect*, float** inputs, float** outputs, int numSamples);
    static void processDoubles (vst2::AEffect*, double** inputs, double** outputs, int numSamples);

    /** Stand-ins for outputs that are missing or repeat an earlier one. Unlike the wrapper's own, they grow when a
        block longer than any before arrives, and only then. */
    template <typename Sample>
    struct StandIns
    {
        /** The outputs to hand on, or null when the host's own will do. */
        Sample** replace (Sample** outputs, int numOutputs, int numSamples);
        void copyBack (Sample** outputs, int numSamples) const;
        void reserve (int numOutputs, int numSamples);

        std::vector<Sample> samples;
        std::vector<Sample*> channels;
        std::vector<bool> standingIn;
        int capacity = 0;
    };

    template <typename Sample, typename Wrapped>
    void process (Sample** inputs, Sample** outputs, int numSamples, Wrapped wrapped, StandIns<Sample>& standIns);

    void restart();

    vst2::AEffect& effect;
    const vst2::AEffectDispatcherProc wrappedDispatcher;
    const vst2::AEffectProcessProc wrappedProcess;
    const vst2::AEffectProcessDoubleProc wrappedProcessDouble;

    // The host's calls and its audio thread meet here: hosts that set the rate while resumed do so from either.
    std::atomic<Mains> mains { Mains::unknown };
    std::atomic<bool> restartDue { false };
    std::atomic<float> sampleRate { 0.0f }, preparedSampleRate { 0.0f };
    int blockSize = 0;

    StandIns<float> floatStandIns;
    StandIns<double> doubleStandIns;
};
} // namespace marvolen
