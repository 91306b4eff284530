#include "plugin/HostGuard.h"

#include <gtest/gtest.h>

#include <string>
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

/** In place of JUCE's wrapper, whose effect is gone once it has closed: this one outlives its close, so that what a
    host finds in it then can be looked at. It notes what it is asked, and the entry points that its effect holds while
    it closes, which are what a call from inside the close, or from another thread meanwhile, would go through. */
struct StandInWrapper
{
    AEffect effect {};
    std::vector<int> asked;
    std::vector<EntryPoints> heldWhileClosing;

    StandInWrapper()
    {
        effect.magic = 0x56737450;
        effect.dispatcher = dispatch;
        effect.processReplacing = [] (AEffect*, float**, float**, int) {};
        effect.processDoubleReplacing = [] (AEffect*, double**, double**, int) {};
        effect.setParameter = [] (AEffect*, int, float) {};
        effect.getParameter = [] (AEffect*, int) { return 0.5f; };
        effect.numInputs = effect.numOutputs = 2;
        effect.object = this;
    }

    static VstIntPtr dispatch (AEffect* effect, int opcode, int, VstIntPtr, void*, float)
    {
        auto& self = *static_cast<StandInWrapper*> (effect->object);
        self.asked.push_back (opcode);

        if (opcode == effClose)
            self.heldWhileClosing.emplace_back (*effect);

        return opcode == effGetVstVersion ? 2400 : 0;
    }
};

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
