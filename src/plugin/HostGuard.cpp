#include "HostGuard.h"

#include "EditorClosing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace marvolen
{
using namespace vst2;

namespace
{
/** Which guard stands in front of which effect. The host's threads and the audio thread look a guard up without a
    lock; only entering and leaving take one. An effect that is not there, because its guard has left, is not found. */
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
        guards[index].store (&guard, std::memory_order_release);
        effects[index].store (&effect, std::memory_order_release);
        inUse.store (std::max (inUse.load(), index + 1), std::memory_order_release);
        return true;
    }

    void leave (const AEffect& effect)
    {
        const std::scoped_lock lock (changing);
        std::replace (effects.begin(), effects.end(), &effect, static_cast<const AEffect*> (nullptr));
    }

    /** Null when the effect has no guard. */
    HostGuard* find (const AEffect* effect) const
    {
        // Free entries hold null.
        if (effect == nullptr)
            return nullptr;

        const auto end = effects.begin() + static_cast<std::ptrdiff_t> (inUse.load (std::memory_order_acquire));
        const auto found =
            std::find_if (effects.begin(), end,
                          [effect] (const auto& entry) { return entry.load (std::memory_order_acquire) == effect; });

        if (found == end)
            return nullptr;

        return guards[static_cast<std::size_t> (found - effects.begin())].load (std::memory_order_acquire);
    }

private:
    static constexpr std::size_t capacity = 1024;

    std::mutex changing;
    std::array<std::atomic<const AEffect*>, capacity> effects {};
    std::array<std::atomic<HostGuard*>, capacity> guards {};
    std::atomic<std::size_t> inUse { 0 };
};

/** The guard whose block this thread is inside, if any: a change asked for from there must not wait, for the block
    cannot end before the host's callback returns. A block of one instance may run inside another's, so each block
    puts back what it found. */
thread_local const HostGuard* blockOfThisThread = nullptr;

GuardTable& guardTable()
{
    static GuardTable table;
    return table;
}

/** Whether two stretches of samples share any. */
template <typename Sample>
bool overlap (const Sample* first, const Sample* second, int numSamples)
{
    const auto a = reinterpret_cast<std::uintptr_t> (first), b = reinterpret_cast<std::uintptr_t> (second);
    const auto length = static_cast<std::uintptr_t> (numSamples) * sizeof (Sample);
    return a < b + length && b < a + length;
}
} // namespace

HostGuard* HostGuard::of (const AEffect* effect)
{
    return guardTable().find (effect);
}

AEffect* HostGuard::guard (AEffect& effect)
{
    // Silence in does not mean silence out: the echoes go on. A host that trusted the flag would cut them off.
    effect.flags &= ~effFlagsNoSoundInStop;

    // With more instances than the table holds, or no memory for a guard, the rest run as the wrapper made them.
    try
    {
        auto guard = std::unique_ptr<HostGuard> (new HostGuard (effect));

        if (! guardTable().enter (effect, *guard))
            return &effect;

        guard.release();
    }
    catch (...)
    {
        return &effect;
    }

    effect.dispatcher = dispatch;
    effect.processReplacing = processFloats;
    effect.processDoubleReplacing = processDoubles;
    effect.setParameter = setParameter;
    effect.getParameter = getParameter;
    return &effect;
}

HostGuard::HostGuard (AEffect& wrapped)
    : effect (wrapped), wrappedDispatcher (wrapped.dispatcher), wrappedProcess (wrapped.processReplacing),
      wrappedProcessDouble (wrapped.processDoubleReplacing), wrappedSetParameter (wrapped.setParameter),
      wrappedGetParameter (wrapped.getParameter)
{
    floatStandIns.resize (wrapped.numInputs, wrapped.numOutputs);
    doubleStandIns.resize (wrapped.numInputs, wrapped.numOutputs);
}

void HostGuard::handBackEntryPoints()
{
    effect.dispatcher = wrappedDispatcher;
    effect.processReplacing = wrappedProcess;
    effect.processDoubleReplacing = wrappedProcessDouble;
    effect.setParameter = wrappedSetParameter;
    effect.getParameter = wrappedGetParameter;
}

// An exception that reached the host would end it: a failure answers 0, or silence.

VstIntPtr HostGuard::dispatch (AEffect* effect, int opcode, int index, VstIntPtr value, void* data, float option)
{
    try
    {
        auto* self = of (effect);
        return self != nullptr ? self->dispatch (opcode, index, value, data, option) : 0;
    }
    catch (...)
    {
        return 0;
    }
}

void HostGuard::processFloats (AEffect* effect, float** inputs, float** outputs, int numSamples)
{
    if (auto* self = of (effect))
        self->process (inputs, outputs, numSamples, self->wrappedProcess, self->floatStandIns);
}

void HostGuard::processDoubles (AEffect* effect, double** inputs, double** outputs, int numSamples)
{
    if (auto* self = of (effect))
        self->process (inputs, outputs, numSamples, self->wrappedProcessDouble, self->doubleStandIns);
}

void HostGuard::setParameter (AEffect* effect, int index, float value)
{
    try
    {
        if (auto* self = of (effect))
            self->wrappedSetParameter (effect, index, value);
    }
    catch (...)
    {
    }
}

float HostGuard::getParameter (AEffect* effect, int index)
{
    try
    {
        if (auto* self = of (effect))
            return self->wrappedGetParameter (effect, index);
    }
    catch (...)
    {
    }
    return 0.0f;
}

VstIntPtr HostGuard::passOn (int opcode, int index, VstIntPtr value, void* data, float option)
{
    return wrappedDispatcher (&effect, opcode, index, value, data, option);
}

VstIntPtr HostGuard::dispatch (int opcode, int index, VstIntPtr value, void* data, float option)
{
    switch (opcode)
    {
        case effClose:
            // Carried out at once when no block runs, and otherwise when the block in flight ends, even when the
            // close comes from within that block (from the host's time answer): the wrapper is never closed under a
            // running block, and any block from now on is silent. The guard may be gone when this returns.
            asked.close = true;
            return ask (pending);

        case effMainsChanged:
            asked.mains = value != 0 ? Mains::resumed : Mains::suspended;
            ++(value != 0 ? asked.resumes : asked.suspends);
            ask (pending);
            return 0;

        case effSetSampleRate:
            asked.sampleRate = option;
            ++asked.sampleRates;
            ask (option == readySampleRate.load() ? noted : pending);
            return 0;

        case effSetBlockSize:
        {
            // A block size is a hint, and the plug-in sets its memory aside by it.
            const auto blockSize = std::min<VstIntPtr> (value, longestBlock);
            asked.blockSize = blockSize;
            ++asked.blockSizes;
            ask (blockSize <= readyBlockSize.load() ? noted : pending);
            return 0;
        }

        case effEditClose:
            // JUCE keeps an editor while a dialog is open, and it would paint into the window that the host destroys.
            passOn (effVendorSpecific, editorClosing::index, editorClosing::value);
            return passOn (opcode, index, value, data, option);

        // Each of these writes its answer through the pointer, or reads its question from it.
        case effEditGetRect:
        case effEditOpen:
        case effGetChunk:
        case effGetInputProperties:
        case effGetOutputProperties:
        case effCanDo: return data != nullptr ? passOn (opcode, index, value, data, option) : 0;

        case effSetSpeakerArrangement:
        case effGetSpeakerArrangement:
            return value != 0 && data != nullptr ? passOn (opcode, index, value, data, option) : 0;

        default: return passOn (opcode, index, value, data, option);
    }
}

VstIntPtr HostGuard::ask (unsigned kind)
{
    auto expected = state.load (std::memory_order_relaxed);

    while (true)
    {
        // A thread that waits out a block takes the wrapper when it ends, and carries this out with its own change.
        if ((expected & (holding | waiting)) == 0)
        {
            if (state.compare_exchange_weak (expected, expected | changing | kind, std::memory_order_acq_rel,
                                             std::memory_order_relaxed))
                return carryOut();

            continue;
        }

        // Waiting makes sense only for a block on another thread, and for one waiter at a time.
        const bool wait =
            kind == pending && (expected & (holding | waiting)) == processing && blockOfThisThread == nullptr;

        if (state.compare_exchange_weak (expected, expected | kind | (wait ? waiting : 0u), std::memory_order_acq_rel,
                                         std::memory_order_relaxed))
        {
            return wait ? waitOutBlock (Waiter::host) : deferredClose;
        }
    }
}

VstIntPtr HostGuard::waitOutBlock (Waiter waiter)
{
    using Clock = std::chrono::steady_clock;
    // A block takes a millisecond or less. A spin catches its end on another core at once; after that the thread
    // sleeps, longer and longer up to a fifth of a small block's time, which lets a block on the same core run, where
    // a real-time thread that yields gives way to none of lower priority.
    constexpr auto spinning = std::chrono::microseconds (100), longestPause = std::chrono::microseconds (250);
    auto pause = std::chrono::microseconds (50);
    const auto start = Clock::now();

    for (auto expected = state.load (std::memory_order_relaxed);;)
    {
        if ((expected & holding) == 0)
        {
            if (state.compare_exchange_weak (expected, (expected & ~waiting) | changing, std::memory_order_acq_rel,
                                             std::memory_order_relaxed))
                return carryOut();

            continue;
        }

        const auto waited = Clock::now() - start;

        if (waiter == Waiter::host && waited > longestWait)
        {
            // Held up, as by the host's own lock. A thread of our own waits on, and carries the change out when the
            // block ends: neither the host's thread nor the audio thread waits for the other, or does its work.
            try
            {
                std::thread ([this] { waitOutBlock (Waiter::ourOwn); }).detach();
                return deferredClose;
            }
            catch (...)
            {
                waiter = Waiter::none;
            }
        }

        if (waiter == Waiter::none)
        {
            // Without a thread of our own, the end of the block carries the change out.
            if (state.compare_exchange_weak (expected, expected & ~waiting, std::memory_order_acq_rel,
                                             std::memory_order_relaxed))
                return deferredClose;

            continue;
        }

        if (waited < spinning)
        {
            std::this_thread::yield();
        }
        else
        {
            std::this_thread::sleep_for (pause);
            pause = std::min (2 * pause, longestPause);
        }

        expected = state.load (std::memory_order_relaxed);
    }
}

VstIntPtr HostGuard::carryOut()
{
    for (auto expected = state.load (std::memory_order_relaxed);;)
    {
        if ((expected & (pending | noted)) == 0)
        {
            // What is asked for from now on finds the wrapper free, or is seen here.
            if (state.compare_exchange_weak (expected, expected & ~changing, std::memory_order_acq_rel,
                                             std::memory_order_relaxed))
                return deferredClose;

            continue;
        }

        state.fetch_and (~(pending | noted), std::memory_order_acquire);

        if (asked.close)
            return close();

        try
        {
            catchUp();
        }
        catch (...)
        {
            // Whatever the wrapper holds may be half made; the blocks stay silent until the host resumes.
            state.fetch_or (failed);
        }

        expected = state.load (std::memory_order_relaxed);
    }
}

/** Brings the wrapper to what the host asked for last, in the order that a host asks: the rate and the block size,
    a suspend, a resume. Asks that came in faster than they could be carried out are carried out as one. */
void HostGuard::catchUp()
{
    // Without a resume from the host, the wrapper resumed by itself with the first block, at the rate it had then.
    if (told.mains == Mains::unknown && (state.load() & started) != 0)
    {
        told.mains = Mains::resumed;
        told.preparedSampleRate = told.sampleRate;
    }

    if (const auto count = asked.sampleRates.load(); count != told.sampleRates)
    {
        told.sampleRates = count;
        told.sampleRate = asked.sampleRate;
        passOn (effSetSampleRate, 0, 0, nullptr, told.sampleRate);
    }

    if (const auto count = asked.blockSizes.load(); count != told.blockSizes)
    {
        told.blockSizes = count;
        told.blockSize = asked.blockSize;
        passOn (effSetBlockSize, 0, told.blockSize);
    }

    const auto suspends = asked.suspends.load(), resumes = asked.resumes.load();
    const bool suspend = suspends != told.suspends, resume = resumes != told.resumes && asked.mains == Mains::resumed;
    told.suspends = suspends;
    told.resumes = resumes;

    if (suspend)
        changeMains (false);

    if (resume)
        changeMains (true);

    // Hosts that change the rate without a suspend expect it to hold from the next block on.
    if (told.mains == Mains::resumed && told.sampleRate != told.preparedSampleRate)
    {
        changeMains (false);
        changeMains (true);
    }
}

/** The wrapper's suspend frees what a block uses, and its resume makes it anew. */
void HostGuard::changeMains (bool resume)
{
    // Silent until the wrapper stands ready again; a resume that fails leaves it so.
    told.mains = Mains::suspended;
    state.fetch_or (silent);
    readySampleRate = 0.0f;
    readyBlockSize = 0;

    passOn (effMainsChanged, 0, resume ? 1 : 0);

    if (! resume)
        return;

    told.preparedSampleRate = told.sampleRate;
    told.mains = Mains::resumed;
    readySampleRate = told.sampleRate;
    readyBlockSize = told.blockSize;
    state.fetch_and (~(silent | failed));
}

VstIntPtr HostGuard::close()
{
    const auto closeWrapper = wrappedDispatcher;
    auto& closing = effect;
    // Calls that arrive while the wrapper closes, from its callbacks or from another thread, reach the wrapper
    // itself, or miss the table and answer 0.
    handBackEntryPoints();
    guardTable().leave (closing);
    delete this;

    try
    {
        return closeWrapper (&closing, effClose, 0, 0, nullptr, 0.0f);
    }
    catch (...)
    {
        return 0;
    }
}

bool HostGuard::beginBlock()
{
    auto expected = state.load (std::memory_order_relaxed);

    do
    {
        if ((expected & (holding | pending | waiting | silent | failed)) != 0)
            return false;
    } while (! state.compare_exchange_weak (expected, expected | processing | started, std::memory_order_acquire,
                                            std::memory_order_relaxed));

    return true;
}

void HostGuard::endBlock()
{
    // A change that this block held up, and that no host thread waits to carry out, is carried out here.
    for (auto expected = state.load (std::memory_order_relaxed);;)
    {
        const bool carry = (expected & (pending | noted)) != 0 && (expected & waiting) == 0;
        const auto next = (expected & ~processing) | (carry ? changing : 0u);

        if (state.compare_exchange_weak (expected, next, std::memory_order_acq_rel, std::memory_order_relaxed))
        {
            if (carry)
                carryOut();

            return;
        }
    }
}

template <typename Sample, typename Wrapped>
void HostGuard::process (Sample** inputs, Sample** outputs, int numSamples, Wrapped wrapped, StandIns<Sample>& standIns)
{
    if (outputs == nullptr || numSamples < 0)
        return;

    const auto silence = [&]
    {
        for (int channel = 0; channel < effect.numOutputs; ++channel)
            if (outputs[channel] != nullptr)
                std::fill_n (outputs[channel], numSamples, Sample {});
    };

    if (! beginBlock())
        return silence();

    const auto* const outerBlock = blockOfThisThread;
    blockOfThisThread = this;
    bool insideWrapper = false;

    try
    {
        // A block of 0 samples still reaches the wrapper, which hands the play head over with the first.
        int offset = 0;

        do
        {
            const auto length = std::min (longestBlock, numSamples - offset);
            standIns.prepare (inputs, outputs, offset, length);
            insideWrapper = true;
            wrapped (&effect, standIns.inputs(), standIns.outputs(), length);
            insideWrapper = false;
            standIns.copyBack (outputs, offset, length);
            offset += length;
        } while (offset < numSamples);
    }
    catch (...)
    {
        // Whatever the wrapper holds may be half made; the blocks stay silent until the host resumes. Stand-ins
        // that could not be made cost only this block.
        if (insideWrapper)
            state.fetch_or (failed);

        silence();
    }

    // The guard may be gone after the block's end: a close asked for from within the block is carried out there.
    blockOfThisThread = outerBlock;
    endBlock();
}

template <typename Sample>
void HostGuard::StandIns<Sample>::resize (int numInputs, int numOutputs)
{
    handedInputs.assign (static_cast<std::size_t> (std::max (numInputs, 0)), nullptr);
    inputStandsIn.assign (handedInputs.size(), false);
    handedOutputs.assign (static_cast<std::size_t> (std::max (numOutputs, 0)), nullptr);
    outputStandsIn.assign (handedOutputs.size(), false);
}

template <typename Sample>
void HostGuard::StandIns<Sample>::prepare (Sample** inputs, Sample** outputs, int offset, int numSamples)
{
    const auto numInputs = handedInputs.size(), numOutputs = handedOutputs.size();
    const auto output = [&] (std::size_t channel) { return outputs[channel] + offset; };
    bool needed = false;

    // An output missing, or repeating an earlier one, would have the wrapper write two channels into one buffer.
    for (std::size_t channel = 0; channel < numOutputs; ++channel)
    {
        auto* const* end = outputs + channel;
        outputStandsIn[channel] = outputs[channel] == nullptr
                                  || std::find (static_cast<Sample* const*> (outputs), end, outputs[channel]) != end;
        needed = needed || outputStandsIn[channel];
    }

    // The wrapper copies each input to its output before it processes, so an input that another channel's output
    // lies over would be read after it was written. Only the channel's own output may lie on it, exactly.
    for (std::size_t channel = 0; channel < numInputs; ++channel)
    {
        auto* const input = inputs != nullptr ? inputs[channel] : nullptr;
        bool overwritten = false;

        for (std::size_t other = 0; other < numOutputs && input != nullptr; ++other)
            overwritten = overwritten
                          || (outputs[other] != nullptr && ! (other == channel && outputs[other] == input)
                              && overlap (output (other), input + offset, numSamples));

        inputStandsIn[channel] = input == nullptr || overwritten;
        needed = needed || inputStandsIn[channel];
    }

    // A block of 0 samples gets stand-ins that are there too: for a null one, the wrapper would make its own and keep
    // them, at the length of the block size announced.
    if (needed && std::max (numSamples, 1) > capacity)
    {
        capacity = std::max (numSamples, 1);
        samples.assign ((numInputs + numOutputs) * static_cast<std::size_t> (capacity), Sample {});
    }

    for (std::size_t channel = 0; channel < numInputs; ++channel)
    {
        if (! inputStandsIn[channel])
        {
            handedInputs[channel] = inputs[channel] + offset;
            continue;
        }

        auto* const standIn = samples.data() + channel * static_cast<std::size_t> (capacity);

        if (inputs != nullptr && inputs[channel] != nullptr)
            std::copy_n (inputs[channel] + offset, numSamples, standIn);
        else
            std::fill_n (standIn, numSamples, Sample {});

        handedInputs[channel] = standIn;
    }

    for (std::size_t channel = 0; channel < numOutputs; ++channel)
        handedOutputs[channel] = outputStandsIn[channel]
                                     ? samples.data() + (numInputs + channel) * static_cast<std::size_t> (capacity)
                                     : output (channel);
}

template <typename Sample>
void HostGuard::StandIns<Sample>::copyBack (Sample** outputs, int offset, int numSamples) const
{
    // In channel order, so that of several channels in one buffer the last one stays, as the wrapper would leave it.
    for (std::size_t channel = 0; channel < handedOutputs.size(); ++channel)
        if (outputStandsIn[channel] && outputs[channel] != nullptr)
            std::copy_n (handedOutputs[channel], numSamples, outputs[channel] + offset);
}
} // namespace marvolen
