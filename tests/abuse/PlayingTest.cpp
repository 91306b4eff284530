/*
 * Plays one processor through episodes of random settings and checks that it recovers from each.
 * An episode prepares the host anew, scatters the parameters, plays blocks with automation and
 * occasional edits between them, then returns to the defaults and waits for the sound to die away.
 * The saved states are carried from episode to episode, so a later one can load what an earlier
 * one left. Every draw goes back to the run's seed, and the traces add the command that repeats it
 * to a failure.
 */
#include "abuse/AbuseHost.h"
#include "abuse/WildSettings.h"
#include "core/ProcessorFixture.h"

namespace marvolen::test
{
namespace
{
constexpr float quietLevel = 1.0e-5f; // -100 dBFS
constexpr double quietHoldSeconds = 1.0;
constexpr double longestTailSeconds = 60.0;

struct Playing : ProcessorFixture
{
    /** Back to the defaults by one of the ways that a user or a host has. */
    void returnToDefaults (Dice& dice, const juce::MemoryBlock& defaultChunk)
    {
        switch (dice.between (0, 2))
        {
            case 0: processor.initializeAllParameters(); break;
            case 1: load (processor, defaultChunk); break;
            default:
                for (const auto id : allParamIds)
                    automate (processor, id, normalisedDefault (id));
        }

        // A fatal assertion leaves only this function. The test carries on to measure the tail,
        // and its loop then ends at HasFailure.
        ASSERT_EQ (values(), ParameterValues::defaults());
    }

    /** What a user might do between two blocks, besides turning knobs. */
    void editAtRandom (Dice& dice, std::vector<juce::MemoryBlock>& savedStates)
    {
        switch (dice.between (0, 5))
        {
            case 0: processor.switchSnapshot (dice.between (0, 1)); break;
            case 1: processor.copySnapshotToOther(); break;
            case 2: savedStates.push_back (save (processor)); break;
            case 3:
                if (! savedStates.empty())
                    load (processor, savedStates[static_cast<std::size_t> (
                                         dice.between (0, static_cast<int> (savedStates.size()) - 1))]);
                break;
            case 4: processor.getMainEngine().clearDelayAndFxState(); break;
            default:
            {
                ParameterChanges changes;

                for (int count = dice.between (1, 20); count > 0; --count)
                {
                    // The same parameter can be drawn twice, so the list may hold two values for
                    // it. A chance of 0.0 keeps nonsense out of these changes.
                    const ParamId id { dice.between (0, numParameters - 1) };
                    changes.push_back ({ id, wildValue (dice, id, 0.0) });
                }

                processor.setParameterValues (changes);
            }
        }
    }
};

TEST_F (Playing, WildSettingsRatesBlocksInputAndTransportGiveFiniteOutputAndTheDefaultsFallSilent)
{
    const auto& run = AbuseRun::get();
    SCOPED_TRACE (run.repeatCommand());
    Dice dice (run.seedFor ("Playing"));
    const auto defaultChunk = save (processor);
    std::vector<juce::MemoryBlock> savedStates;

    // Some hosts play before they prepare.
    EXPECT_TRUE (isFinite (play (processor, noise (8192, 16.0f), 8192)));

    AbuseHost host (processor, dice.next());
    Watchdog watchdog ("playing");

    // This counts audio played, not time on the clock, so a slow machine takes longer but covers
    // as much.
    const double audioSeconds = run.isLong ? 3600.0 : 120.0;
    double longestTail = 0.0;
    int episodes = 0;

    for (; host.getSecondsPlayed() < audioSeconds && ! HasFailure(); ++episodes)
    {
        SCOPED_TRACE ("episode " + std::to_string (episodes));
        host.prepareAtRandom();
        // The draws can repeat, so even twice as many as there are parameters leaves some of them
        // as they were.
        automateAtRandom (processor, dice, numParameters * 2, 0.0);

        for (const double end = host.getSecondsPlayed() + dice.uniform (0.2f, 3.0f);
             host.getSecondsPlayed() < end && ! HasFailure();)
        {
            // About three blocks in ten get automation, and one in fifty of those gets a draw for
            // as many parameters as there are. One value in a hundred is nonsense.
            if (dice.chance (0.3))
                automateAtRandom (processor, dice, dice.chance (0.02) ? numParameters : dice.between (1, 8), 0.01);

            if (dice.chance (0.01))
                editAtRandom (dice, savedStates);

            host.playBlock();
            watchdog.beat();
        }

        // This must come before the return to the defaults, which would overwrite a bad value that
        // the episode had left.
        expectEveryParameterInRange (processor);
        returnToDefaults (dice, defaultChunk);

        const auto tail = host.secondsUntilQuiet (quietLevel, quietHoldSeconds, longestTailSeconds);
        // Stops the test when there is no tail, because the next statement dereferences it.
        ASSERT_TRUE (tail) << "The defaults still sound after " << longestTailSeconds << " s at "
                           << host.getSampleRate() << " Hz";
        longestTail = std::max (longestTail, *tail);
        watchdog.beat();

        // Drops one state per episode, the oldest, to keep a long run from piling them up.
        if (savedStates.size() > 20)
            savedStates.erase (savedStates.begin());
    }

    std::printf ("Playing: %d episodes, %.1f s of audio; the longest tail to -100 dBFS took %.2f s\n", episodes,
                 host.getSecondsPlayed(), longestTail);
}
} // namespace
} // namespace marvolen::test
