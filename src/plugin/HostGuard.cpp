#include "HostGuard.h"

#include "EditorClosing.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace marvolen
{
using namespace vst2;

namespace
{
/** Which guard stands in front of which effect. The host's threads and the audio thread look a guard up without a
    lock; only entering and leaving take one. An effect is looked up only between its guard's entry and its close. */
class GuardTable
{
public:
    /** False when the table is full. */
    bool enter (const AEffect& effect, HostGuard& guard)
    {
        const std::scoped_lock lock (changing);
        const auto free = std::find (effects.begin(), effects.end(), nullptr);

        if (free == effects.end())
            return false;

        const auto index = static_cast<std::size_t> (free - effects.begin());
        guards[index] = &guard;
        effects[index].store (&effect, std::memory_order_release);
        inUse.store (std::max (inUse.load(), index + 1), std::memory_order_release);
        return true;
    }

    void leave (const AEffect& effect)
    {
        const std::scoped_lock lock (changing);
        std::replace (effects.begin(), effects.end(), &effect, static_cast<const AEffect*> (nullptr));
    }

    HostGuard& find (const AEffect* effect) const
    {
        const auto end = effects.begin() + static_cast<std::ptrdiff_t> (inUse.load (std::memory_order_acquire));
        const auto found =
            std::find_if (effects.begin(), end,
                          [effect] (const auto& entry) { return entry.load (std::memory_order_acquire) == effect; });
        return *guards[static_cast<std::size_t> (found - effects.begin())];
    }

private:
    static constexpr std::size_t capacity = 1024;

    std::mutex changing;
    std::array<std::atomic<const AEffect*>, capacity> effects {};
    std::array<HostGuard*, capacity> guards {};
    std::atomic<std::size_t> inUse { 0 };
};

GuardTable& guardTable()
{
    static GuardTable table;
    return table;
}
} // namespace

HostGuard& HostGuard::of (const AEffect* effect)
{
    return guardTable().find (effect);
}

AEffect* HostGuard::guard (AEffect& effect)
{
    // Silence in does not mean silence out: the echoes go on. A host that trusted the flag would cut them off.
    effect.flags &= ~effFlagsNoSoundInStop;

    auto guard = std::unique_ptr<HostGuard> (new HostGuard (effect));

    // With more instances than the table holds, the rest run as the wrapper made them.
    if (! guardTable().enter (effect, *guard))
        return &effect;

    guard.release();
    effect.dispatcher = dispatch;
    effect.processReplacing = processFloats;
    effect.processDoubleReplacing = processDoubles;
    return &effect;
}

HostGuard::HostGuard (AEffect& wrapped)
    : effect (wrapped), wrappedDispatcher (wrapped.dispatcher), wrappedProcess (wrapped.processReplacing),
      wrappedProcessDouble (wrapped.processDoubleReplacing)
{
}

VstIntPtr HostGuard::dispatch (AEffect* effect, int opcode, int index, VstIntPtr value, void* data, float option)
{
    auto& self = of (effect);
    const auto passOn = [&] { return self.wrappedDispatcher (effect, opcode, index, value, data, option); };

    switch (opcode)
    {
        case effClose:
        {
            const auto wrapped = self.wrappedDispatcher;
            guardTable().leave (*effect);
            delete &self;
            return wrapped (effect, opcode, index, value, data, option);
        }

        case effSetSampleRate:
            self.sampleRate = option;
            // Hosts that change the rate without a suspend expect it to hold from the next block on.
            if (self.mains == Mains::resumed && option != self.preparedSampleRate)
                self.restartDue = true;
            return passOn();

        case effSetBlockSize: self.blockSize = static_cast<int> (value); return passOn();

        case effMainsChanged:
            if (value == 0)
            {
                self.mains = Mains::suspended;
                return passOn();
            }
            else
            {
                self.floatStandIns.reserve (effect->numOutputs, self.blockSize);
                const auto result = passOn();
                self.preparedSampleRate = self.sampleRate.load();
                self.restartDue = false;
                self.mains = Mains::resumed;
                return result;
            }

        case effEditClose:
            // JUCE keeps an editor while a dialog is open, and it would paint into the window that the host destroys.
            self.wrappedDispatcher (effect, effVendorSpecific, editorClosing::index, editorClosing::value, nullptr,
                                    0.0f);
            return passOn();

        case effGetSpeakerArrangement:
            if (value == 0 || data == nullptr)
                return 0;
            return passOn();

        default: return passOn();
    }
}

void HostGuard::processFloats (AEffect* effect, float** inputs, float** outputs, int numSamples)
{
    auto& self = of (effect);
    self.process (inputs, outputs, numSamples, self.wrappedProcess, self.floatStandIns);
}

void HostGuard::processDoubles (AEffect* effect, double** inputs, double** outputs, int numSamples)
{
    auto& self = of (effect);
    self.process (inputs, outputs, numSamples, self.wrappedProcessDouble, self.doubleStandIns);
}

template <typename Sample, typename Wrapped>
void HostGuard::process (Sample** inputs, Sample** outputs, int numSamples, Wrapped wrapped, StandIns<Sample>& standIns)
{
    if (outputs == nullptr || numSamples < 0)
        return;

    // The wrapper has freed its channel lists by now; the block comes out silent and nothing inside moves.
    if (mains == Mains::suspended)
    {
        for (int channel = 0; channel < effect.numOutputs; ++channel)
            if (outputs[channel] != nullptr)
                std::fill_n (outputs[channel], numSamples, Sample {});
        return;
    }

    if (restartDue.exchange (false))
        restart();

    if (auto* standingIn = standIns.replace (outputs, effect.numOutputs, numSamples))
    {
        wrapped (&effect, inputs, standingIn, numSamples);
        standIns.copyBack (outputs, numSamples);
    }
    else
    {
        wrapped (&effect, inputs, outputs, numSamples);
    }
}

/** What a host's suspend and resume would do, on the audio thread between two blocks, where nothing else runs. */
void HostGuard::restart()
{
    wrappedDispatcher (&effect, effMainsChanged, 0, 0, nullptr, 0.0f);
    wrappedDispatcher (&effect, effMainsChanged, 0, 1, nullptr, 0.0f);
    preparedSampleRate = sampleRate.load();
}

template <typename Sample>
Sample** HostGuard::StandIns<Sample>::replace (Sample** outputs, int numOutputs, int numSamples)
{
    const auto missingOrRepeated = [&] (int channel)
    {
        auto* const end = outputs + channel;
        return outputs[channel] == nullptr || std::find (outputs, end, outputs[channel]) != end;
    };

    bool needed = false;

    for (int channel = 0; channel < numOutputs; ++channel)
        needed = needed || missingOrRepeated (channel);

    if (! needed)
        return nullptr;

    reserve (numOutputs, numSamples);

    for (int channel = 0; channel < numOutputs; ++channel)
    {
        const auto index = static_cast<std::size_t> (channel);
        standingIn[index] = missingOrRepeated (channel);
        channels[index] =
            standingIn[index] ? samples.data() + index * static_cast<std::size_t> (capacity) : outputs[channel];
    }

    return channels.data();
}

template <typename Sample>
void HostGuard::StandIns<Sample>::copyBack (Sample** outputs, int numSamples) const
{
    // In channel order, so that of several channels in one buffer the last one stays, as the wrapper would leave it.
    for (std::size_t channel = 0; channel < channels.size(); ++channel)
        if (standingIn[channel] && outputs[channel] != nullptr)
            std::copy_n (channels[channel], numSamples, outputs[channel]);
}

template <typename Sample>
void HostGuard::StandIns<Sample>::reserve (int numOutputs, int numSamples)
{
    if (numSamples <= capacity && static_cast<int> (channels.size()) == numOutputs)
        return;

    capacity = std::max (capacity, numSamples);
    samples.assign (static_cast<std::size_t> (numOutputs) * static_cast<std::size_t> (capacity), Sample {});
    channels.assign (static_cast<std::size_t> (numOutputs), nullptr);
    standingIn.assign (static_cast<std::size_t> (numOutputs), false);
}
} // namespace marvolen
