#include "plugin/HostGuard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace marvolen
{
namespace
{
using namespace vst2;

/** The five entry points that the guard takes over, as a host finds them in the effect. */
struct EntryPoints
{
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;

    explicit EntryPoints (const AEffect& effect)
        : dispatcher (effect.dispatcher), processReplacing (effect.processReplacing),
          processDoubleReplacing (effect.processDoubleReplacing), setParameter (effect.setParameter),
          getParameter (effect.getParameter)
    {
    }

    /** The names of those in which the two differ, or nothing. */
    std::string differences (const EntryPoints& other) const
    {
        std::string names;
        const auto compare = [&] (bool same, const char* name)
        {
            if (! same)
                names += (names.empty() ? "" : ", ") + std::string (name);
        };
        compare (dispatcher == other.dispatcher, "dispatcher");
        compare (processReplacing == other.processReplacing, "processReplacing");
        compare (processDoubleReplacing == other.processDoubleReplacing, "processDoubleReplacing");
        compare (setParameter == other.setParameter, "setParameter");
        compare (getParameter == other.getParameter, "getParameter");
        return names;
    }
};

/** An effect as a wrapper makes it, stereo, whose entry points do nothing but answer with the given dispatcher. */
AEffect effectOf (void* wrapper, AEffectDispatcherProc dispatcher)
{
    AEffect effect {};
    effect.magic = 0x56737450;
    effect.dispatcher = dispatcher;
    effect.processReplacing = [] (AEffect*, float**, float**, int) {};
    effect.processDoubleReplacing = [] (AEffect*, double**, double**, int) {};
    effect.setParameter = [] (AEffect*, int, float) {};
    effect.getParameter = [] (AEffect*, int) { return 0.5f; };
    effect.numInputs = effect.numOutputs = 2;
    effect.object = wrapper;
    return effect;
}

/** In place of JUCE's wrapper, whose effect is gone once it has closed: this one outlives its close, so that what a
    host finds in it then can be looked at. It notes what it is asked, and the entry points that its effect holds while
    it closes, which are what a call from inside the close, or from another thread meanwhile, would go through. */
struct StandInWrapper
{
    AEffect effect = effectOf (this, dispatch);
    std::vector<int> asked;
    std::vector<EntryPoints> heldWhileClosing;

    static VstIntPtr dispatch (AEffect* effect, int opcode, int, VstIntPtr, void*, float)
    {
        auto& self = *static_cast<StandInWrapper*> (effect->object);
        self.asked.push_back (opcode);

        if (opcode == effClose)
            self.heldWhileClosing.emplace_back (*effect);

        return opcode == effGetVstVersion ? 2400 : 0;
    }
};

/** A stand-in whose block waits, as a host's time answer waits for a lock, until the host lets it go; it notes the
    thread on which each change reaches it. */
struct HeldUpWrapper
{
    AEffect effect = effectOf (this, dispatch);
    std::mutex heardLock;
    std::vector<std::pair<int, std::thread::id>> changes;
    std::atomic<bool> blockRuns { false }, letGo { false };

    HeldUpWrapper()
    {
        effect.processReplacing = [] (AEffect* effect, float**, float**, int)
        {
            auto& self = *static_cast<HeldUpWrapper*> (effect->object);
            self.blockRuns = true;

            while (! self.letGo)
                std::this_thread::sleep_for (std::chrono::microseconds (100));
        };
    }

    static VstIntPtr dispatch (AEffect* effect, int opcode, int, VstIntPtr, void*, float)
    {
        auto& self = *static_cast<HeldUpWrapper*> (effect->object);

        if (opcode == effMainsChanged || opcode == effClose)
        {
            const std::scoped_lock lock (self.heardLock);
            self.changes.emplace_back (opcode, std::this_thread::get_id());
        }

        return 0;
    }

    /** The thread on which the change reached the wrapper, once it has, or nothing after two seconds. */
    std::optional<std::thread::id> threadOf (int opcode)
    {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds (2);
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for (std::chrono::milliseconds (1)))
        {
            const std::scoped_lock lock (heardLock);

            for (const auto& [heard, thread] : changes)
                if (heard == opcode)
                    return thread;
        }

        return std::nullopt;
    }
};

TEST (HostGuardThreads, AChangeThatABlockHoldsUpReturnsAtOnceAndIsCarriedOutByNeitherThread)
{
    // They outlive the test's last look, which the guard's thread may still be returning from.
    std::list<HeldUpWrapper> wrappers;

    for (const int opcode : { effMainsChanged, effClose })
    {
        auto& wrapper = wrappers.emplace_back();
        const EntryPoints wrappersOwn (wrapper.effect);
        auto& effect = *HostGuard::guard (wrapper.effect);
        std::array<float, 64> left {}, right {};
        std::array<float*, 2> channels { left.data(), right.data() };

        // The block, which the host holds up until its change has returned.
        std::thread audio ([&] { effect.processReplacing (&effect, channels.data(), channels.data(), 64); });
        while (! wrapper.blockRuns)
            std::this_thread::yield();

        auto change =
            std::async (std::launch::async, [&] { effect.dispatcher (&effect, opcode, 0, 0, nullptr, 0.0f); });
        const bool returned = change.wait_for (std::chrono::seconds (1)) == std::future_status::ready;
        wrapper.letGo = true;
        const auto audioThread = audio.get_id();
        audio.join();
        change.wait();
        EXPECT_TRUE (returned) << opcode << ": the host waited for the block that it holds up";

        // A thread of the guard's own, neither the host's nor the audio thread, carries it out once the block ends.
        const auto carrier = wrapper.threadOf (opcode);
        ASSERT_TRUE (carrier.has_value()) << opcode << ": never carried out";
        EXPECT_NE (*carrier, audioThread) << opcode;
        EXPECT_NE (*carrier, std::this_thread::get_id()) << opcode;

        if (opcode != effClose)
            effect.dispatcher (&effect, effClose, 0, 0, nullptr, 0.0f);

        // Closed, the guard has handed the entry points back.
        EXPECT_TRUE (wrapper.threadOf (effClose).has_value()) << opcode;
        EXPECT_EQ (EntryPoints (effect).differences (wrappersOwn), "") << opcode;
    }
}

TEST (HostGuard, HandsTheWrappersEntryPointsBackBeforeItClosesAndLeavesThemSo)
{
    StandInWrapper wrapper;
    const EntryPoints wrappers (wrapper.effect);
    auto& effect = *HostGuard::guard (wrapper.effect);
    const EntryPoints guards (effect);
    ASSERT_EQ (&effect, &wrapper.effect);
    ASSERT_EQ (guards.differences (wrappers),
               "dispatcher, processReplacing, processDoubleReplacing, setParameter, getParameter");

    EXPECT_EQ (effect.dispatcher (&effect, effGetVstVersion, 0, 0, nullptr, 0.0f), 2400);
    effect.dispatcher (&effect, effClose, 0, 0, nullptr, 0.0f);

    ASSERT_EQ (wrapper.heldWhileClosing.size(), 1u);
    EXPECT_EQ (wrapper.heldWhileClosing.front().differences (wrappers), "") << "not the wrapper's while it closed";
    EXPECT_EQ (EntryPoints (effect).differences (wrappers), "") << "not the wrapper's after the close";

    // What a host kept from before the close answers 0, and reaches the wrapper no more.
    const auto heard = wrapper.asked.size();
    EXPECT_EQ (guards.dispatcher (&effect, effGetVstVersion, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ (guards.getParameter (&effect, 0), 0.0f);
    EXPECT_EQ (wrapper.asked.size(), heard);
}
} // namespace
} // namespace marvolen
