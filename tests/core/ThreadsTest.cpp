/*
 * Runs loads, saves, automation, audio and editing against one processor from several threads, and
 * checks that no save shows a half-loaded state and that the last value wins. Worker supplies the
 * background threads, while the test's own thread plays the editor and runs the message loop.
 * twoProjects makes two complete states to load in turn, so a mixture of them can be told from
 * either one. SavingHost and the last test force one awkward order of events instead of waiting
 * for chance.
 */
#include "core/ProcessorFixture.h"

#include <future>
#include <thread>

namespace marvolen::test
{
namespace
{
using Threads = ProcessorFixture;

/** Repeats its work on a thread of its own for as long as it lives. */
class Worker
{
public:
    // The thread starts at once with its own copy of work, so whatever work refers to must exist
    // before the Worker and outlive it. Rounds are numbered from 0.
    explicit Worker (std::function<void (int round)> work)
        : thread (
            [this, work] (std::stop_token stop)
            {
                for (; ! stop.stop_requested(); std::this_thread::yield())
                    work (rounds.fetch_add (1, std::memory_order_relaxed));
            })
    {
    }

    /** Relaxed, so that counting orders nothing and hides no race. */
    bool hasDone (int count) const { return rounds.load (std::memory_order_relaxed) > count; }

private:
    // Counted before the work runs, so hasDone (20) needs 21 starts, by which time 20 rounds are
    // complete. Declared before the thread, so that it exists when the thread starts and is still
    // there when the jthread stops and joins.
    std::atomic<int> rounds { 0 };
    std::jthread thread;
};

// Holds a Value of its own on the same source, because listeners belong to the Value object. JUCE
// delivers these changes through the message loop, so text stays empty until that has run.
struct Display final : juce::Value::Listener
{
    explicit Display (const juce::Value& source) : value (source) { value.addListener (this); }
    void valueChanged (juce::Value&) override { text = value.toString(); }

    juce::Value value;
    juce::String text;
};

/** A host that saves the project from another thread, and waits for that, when it hears of a change. */
struct SavingHost final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor* processor, int, float) override
    {
        // The reporting thread waits here, so it would hang if it held a lock that save needs.
        // Each report overwrites the last result.
        saved = std::async (std::launch::async, [processor] { return save (*processor); }).get();
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::MemoryBlock saved;
};

std::array<juce::MemoryBlock, 2> twoProjects (MarvolenAudioProcessor& processor)
{
    std::array<juce::MemoryBlock, 2> projects;

    // The step of this loop is the index++ inside the preset name, so index must not be used after
    // that within a pass.
    for (int index = 0; auto& project : projects)
    {
        automateEverything (processor, index);
        automate (processor, "output_bypass"_id, 0.0f);
        processor.copySnapshotToOther();
        processor.setSnapshotIndex (index);
        processor.setPresetName ("Project " + juce::String (index++));
        project = save (processor);
    }

    return projects;
}

TEST_F (Threads, AutomationStateLoadsAudioAndEditingRunAtOnce)
{
    const auto projects = twoProjects (processor);
    processor.prepareToPlay (48000.0, 128);
    const Display name (processor.getPresetNameValue()), meter (processor.getMeterValue (0));

    {
        // The workers live in this block and are joined at its end, so the checks after it run
        // without them.
        const Worker audio (
            [&] (int round)
            {
                automate (processor, ParamId { round % numParameters }, 0.25f * static_cast<float> (round % 5));
                EXPECT_TRUE (isFinite (play (processor, noise (128), 128)));
            });
        const Worker automation ([&] (int round) { automateEverything (processor, round); });
        // Comparing with 0 gives an index of 0 or 1 even if the counter has wrapped to a negative
        // number.
        const Worker loader ([&] (int round) { load (processor, projects[round % 2 != 0]); });
        const Worker saver ([&] (int) { save (processor); });

        // Goes on past 40 passes until the audio, loading and saving threads have done their
        // share, so a slow machine still gets an overlap.
        for (int round = 0; round < 40 || ! audio.hasDone (300) || ! loader.hasDone (20) || ! saver.hasDone (20);
             ++round)
        {
            // An editor that opens, is used and closes.
            const Display index (processor.getSnapshotIndexValue()), lock (processor.getOutLockValue());
            juce::ParameterAttachment knob (processor.getParameterById ("output_wet"_id), [] (float) {});
            knob.setValueAsCompleteGesture (0.5f);
            processor.switchSnapshot (round % 2);
            processor.randomizeSections (false);
            processor.undo();
            processor.setOutLock (round % 2 == 0);
            processor.setPresetName ("Edited");
            processor.getMainEngine().clearDelayAndFxState();
            loop.runFor (10);
        }
    }

    // The last pass may have left the lock on, which would hold the output section back from the
    // project.
    processor.setOutLock (false);
    std::jthread ([&] { load (processor, projects[0]); }).join();
    EXPECT_TRUE (save (processor) == projects[0]);
    EXPECT_TRUE (loop.runUntil ([&] { return name.text == "Project 0"; }));
}

TEST_F (Threads, ASaveNeverSeesHalfOfALoad)
{
    // This leaves the processor in the state of projects[1], so a save made before the first load
    // matches as well.
    const auto projects = twoProjects (processor);
    const Worker loader ([&] (int round) { load (processor, projects[round % 2 != 0]); });

    while (! loader.hasDone (60))
    {
        const auto saved = save (processor);
        ASSERT_TRUE (saved == projects[0] || saved == projects[1]);
        std::this_thread::yield();
    }
}

TEST_F (Threads, TheHostMaySaveWhileItIsToldOfALoad)
{
    automate (processor, "output_wet"_id, 0.3f);
    automate (processor, "output_dry"_id, 0.3f);
    const auto project = save (processor);
    // Moves the values away from the project's, so that the load has changes to report.
    processor.initializeAllParameters();

    SavingHost host;
    processor.addListener (&host);
    load (processor, project);
    // The host is destroyed before the processor, so it must not stay registered.
    processor.removeListener (&host);

    EXPECT_TRUE (host.saved == project);
}

TEST (ParameterThreads, TheLastReportIsTheValueThatStays)
{
    // The second writer gets in between the first one's store and its report.
    float lastReport = -1.0f;
    Parameter parameter ("output_wet"_id,
                         [&] (ParamId, float value)
                         {
                             // The join is over before the assignment below runs, so that
                             // assignment puts 0.25 over whatever the second writer reported. The
                             // test passes only if 0.5 is reported once more after it.
                             if (value == 0.25f)
                                 std::jthread ([&] { parameter.setValue (0.5f); }).join();

                             lastReport = value;
                         });

    parameter.setValue (0.25f);
    EXPECT_EQ (parameter.getValue(), 0.5f);
    EXPECT_EQ (lastReport, 0.5f);
}
} // namespace
} // namespace marvolen::test
