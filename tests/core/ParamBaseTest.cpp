/*
 * Checks how edits group into undo steps and how the two snapshots keep their values. The undo
 * tests depend on real time: changes less than 50 ms apart join one step, so they run the message
 * loop to make gaps or to avoid them. The comparison tests need no waiting and switch sides
 * directly.
 */
#include "core/ProcessorFixture.h"

namespace marvolen::test
{
namespace
{
class Undo : public ProcessorFixture
{
protected:
    /** Lets more than the 50 ms pass, and the timers see that, however busy the machine is. */
    void pause()
    {
        // Running the loop for 60 ms does not prove that a late timer got its turn. The timer
        // started afterwards does, as the wait ends when its callback has run.
        loop.runFor (60);
        bool timersHaveRun = false;
        juce::Timer::callAfterDelay (60, [&] { timersHaveRun = true; });
        ASSERT_TRUE (loop.runUntil ([&] { return timersHaveRun; }));
    }
};

using Compare = ProcessorFixture;

TEST_F (Undo, EachOperationIsOneStepThatBringsBackExactlyTheValuesBeforeIt)
{
    automateEverything (processor, 1);
    const auto chunk = save (processor);
    const auto preset = processor.getStateXml();

    const std::vector<std::function<void()>> operations {
        [&] { load (processor, chunk); },
        [&] { processor.readStateFromXml (&preset); },
        [&] { processor.switchSnapshot (1); },
        [&] { processor.randomizeSections (false); },
        [&] { processor.randomizeSections (true); },
        [&] { processor.initializeAllParameters(); },
        [&] {
            processor.setParameterValues ({ { "fxslot1_fxtype"_id, 0.25f }, { "fxslot1_knob1"_id, 0.125f } });
        }
    };

    for (int index = 0; const auto& operation : operations)
    {
        SCOPED_TRACE (index++);
        // index has already gone up, so the first round uses 101. Each round starts from values of
        // its own.
        automateEverything (processor, 100 + index); // with no pause before the operation
        const auto before = values();
        operation();
        const auto after = values();
        // Without a real change, the checks on undo and redo would pass without proving anything.
        ASSERT_NE (after, before);

        pause();
        processor.undo();
        EXPECT_EQ (values(), before);

        pause();
        processor.redo();
        EXPECT_EQ (values(), after);
    }
}

TEST_F (Undo, ChangesJoinOneStepUntilThereIsAPause)
{
    automate (processor, "output_wet"_id, 0.1f);
    pause();
    const auto beforeBurst = values();

    // A stall of this test is a pause too, and then the burst is played again.
    for (bool hasStalled = true; hasStalled;)
    {
        // Does nothing the first time round. After a stall, it takes back the burst however many
        // steps it split into.
        while (values() != beforeBurst)
            processor.undo();

        hasStalled = false;

        for (int step = 0; step < 10; ++step)
        {
            const double startMs = juce::Time::getMillisecondCounterHiRes();
            automate (processor, "mod_stepseq1_step1"_id + step, 0.123f);
            // Ten gaps of 15 ms last about 150 ms in all, well over the 50 ms, so it is the gap
            // between changes that counts and not the length of the burst.
            loop.runFor (15);
            // The limit is 45 ms rather than 50, so a change that came close to splitting the
            // burst also counts as a stall.
            hasStalled |= juce::Time::getMillisecondCounterHiRes() - startMs > 45.0;
        }
    }

    processor.undo();
    EXPECT_EQ (values(), beforeBurst);
    processor.undo();
    EXPECT_EQ (values(), ParameterValues::defaults());
    EXPECT_FALSE (processor.canUndo());
}

TEST_F (Undo, WidgetEditsStayApartWhileAutomationNeverPauses)
{
    juce::Slider wet, dry;
    using Attachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    const Attachment wetAttachment (processor.getValueTreeState(), "output_wet", wet);
    const Attachment dryAttachment (processor.getValueTreeState(), "output_dry", dry);

    for (auto* slider : { &wet, &dry })
    {
        for (int step = 0; step < 8; ++step)
        {
            // A change about every 10 ms leaves no pause that could part the two slider edits. The
            // drags have to do it.
            automate (processor, "input_drive"_id, 0.1f * static_cast<float> (step));
            loop.runFor (10);
        }

        // Wraps both values in one drag, whose end comes with the end of this scope. Undo should
        // therefore go back to before the 0.5, not to it.
        const juce::Slider::ScopedDragNotification drag (*slider);
        slider->setValue (0.5, juce::sendNotificationSync);
        slider->setValue (0.25, juce::sendNotificationSync);
    }

    // Takes back the second drag alone: dry returns to 1.0 while wet keeps the 0.25 of the first.
    processor.undo();
    EXPECT_EQ (valueOf ("output_dry"_id), 1.0f);
    EXPECT_EQ (dry.getValue(), 1.0);
    EXPECT_EQ (valueOf ("output_wet"_id), 0.25f);
}

TEST_F (Undo, ANewChangeEndsTheChanceToRedo)
{
    // With no history, both calls must leave nothing behind to undo or redo.
    processor.undo();
    processor.redo();
    EXPECT_FALSE (processor.canUndo() || processor.canRedo());

    automate (processor, "output_wet"_id, 0.1f);
    EXPECT_TRUE (processor.canUndo());
    processor.undo();
    EXPECT_TRUE (processor.canRedo());

    automate (processor, "output_dry"_id, 0.2f);
    EXPECT_FALSE (processor.canRedo());
    processor.redo();
    // The new change dropped the undone 0.1, so redo leaves wet at its default of 0.8.
    EXPECT_EQ (valueOf ("output_wet"_id), 0.8f);
    EXPECT_EQ (valueOf ("output_dry"_id), 0.2f);
}

TEST_F (Compare, EachSideKeepsItsOwnValuesDespiteTheLocks)
{
    processor.setOutLock (true);
    processor.setDuckLock (true);
    automateEverything (processor, 1);
    const auto a = values();

    processor.switchSnapshot (1);
    // The other side has not been edited yet, so it starts from the defaults and not from a copy.
    EXPECT_EQ (values(), ParameterValues::defaults());
    EXPECT_EQ (processor.getSnapshotIndexValue().getValue(), juce::var (1));
    automateEverything (processor, 2);
    const auto b = values();

    processor.switchSnapshot (0);
    EXPECT_EQ (values(), a);
    processor.switchSnapshot (1);
    EXPECT_EQ (values(), b);
    EXPECT_FALSE (processor.getPresetLoadingValue().getValue());

    processor.initializeAllParameters();
    EXPECT_EQ (values(), ParameterValues::defaults());
}

TEST_F (Compare, CopyAndResetChangeOnlyTheSnapshots)
{
    automateEverything (processor, 1);
    const auto edited = values();

    processor.copySnapshotToOther();
    processor.switchSnapshot (1);
    EXPECT_EQ (values(), edited);

    processor.resetSnapshots();
    // The reset leaves the current values and side alone. The next switch shows that it did clear
    // the stored side 0, which held the edited values.
    EXPECT_EQ (values(), edited);
    EXPECT_EQ (processor.getSnapshotIndex(), 1);
    processor.switchSnapshot (0);
    EXPECT_EQ (values(), ParameterValues::defaults());
}
} // namespace
} // namespace marvolen::test
