/*
 * Runs three processors at once under the threads that a real host would have, and checks that
 * each still returns to silent defaults afterwards. Each instance has an audio worker, while one
 * automation worker and one loader roam over all of them. The test's own thread opens, uses and
 * closes the editors and runs the message loop. States pass between threads through a locked
 * shelf, and each thread draws from a Dice of its own. The workers live in an inner scope, whose
 * end stops and joins them before the final checks.
 */
#include "abuse/AbuseHost.h"
#include "abuse/Mutations.h"
#include "abuse/WildSettings.h"
#include "core/ProcessorFixture.h"
#include "core/StateFormat.h"
#include "gui/editor/EditorRig.h"

#include <list>
#include <mutex>

namespace marvolen::test
{
namespace
{
/** Repeats its work on a thread of its own until it is destroyed, with a pause between rounds. */
class Worker
{
public:
    // The thread keeps its own copy of the work, and with it any state the callable changes, such
    // as a Dice captured by a mutable lambda. It also holds this, so a Worker must stay where it
    // was built.
    explicit Worker (std::function<void()> work, std::chrono::microseconds pause = {})
        : thread (
            [this, work, pause] (std::stop_token stop)
            {
                // A stop request is seen between rounds, so a round that has begun is finished
                // before the destructor's join returns.
                for (; ! stop.stop_requested(); std::this_thread::sleep_for (pause))
                {
                    work();
                    // Relaxed order is enough because the count is read for its own sake and no
                    // other data is handed over through it.
                    rounds.fetch_add (1, std::memory_order_relaxed);
                }
            })
    {
    }

    long getRounds() const { return rounds.load (std::memory_order_relaxed); }

private:
    // This must stay declared before the thread. The count then exists when the thread starts, and
    // the thread, destroyed first, has stopped and joined before the count goes away.
    std::atomic<long> rounds { 0 };
    std::jthread thread;
};

/** Chunks that one thread saves and another loads, whole or mutated. */
class ChunkShelf
{
public:
    void put (juce::MemoryBlock chunk)
    {
        const std::scoped_lock lock (mutex);
        // The slots are reused in turn, so the 17th chunk replaces the first.
        chunks[next++ % chunks.size()] = std::move (chunk);
    }

    juce::MemoryBlock take (Dice& dice)
    {
        const std::scoped_lock lock (mutex);
        // The copy is made while the lock is still held, so a put on another thread cannot change
        // it halfway. The chunk stays on the shelf and can be taken again.
        return chunks[static_cast<std::size_t> (dice.between (0, static_cast<int> (chunks.size()) - 1))];
    }

private:
    std::mutex mutex;
    std::array<juce::MemoryBlock, 16> chunks;
    std::size_t next = 0;
};

// The order of the members matters: the host is built on the processor, and the editor, declared
// last, is destroyed before the processor that it shows.
struct Instance
{
    explicit Instance (std::uint64_t seed) : host (processor, seed) {}

    MarvolenAudioProcessor processor;
    AbuseHost host;
    std::unique_ptr<MarvolenAudioProcessorEditor> editor;
};

/** What a user does in an open editor: moves its sliders, flips its toggles and resizes it. */
void useEditor (MarvolenAudioProcessorEditor& editor, Dice& dice)
{
    // Looked up again on each call, as the editor may have been closed and rebuilt since the last
    // one.
    const auto sliders = findAll<juce::Slider> (editor);
    const auto buttons = findAll<juce::Button> (editor);

    for (int count = dice.between (0, 5); count > 0 && ! sliders.empty(); --count)
    {
        auto* slider = sliders[static_cast<std::size_t> (dice.between (0, static_cast<int> (sliders.size()) - 1))];
        // A random place along the track becomes a value through the slider's own mapping, so it
        // always lies in its range. The synchronous notification runs the listeners before
        // setValue returns.
        slider->setValue (slider->proportionOfLengthToValue (dice.uniform (0.0f, 1.0f)), juce::sendNotificationSync);
    }

    // Buttons that do not toggle are passed over but still use up a turn, so fewer may flip than
    // were drawn.
    for (int count = dice.between (0, 2); count > 0 && ! buttons.empty(); --count)
        if (auto* button = buttons[static_cast<std::size_t> (dice.between (0, static_cast<int> (buttons.size()) - 1))];
            button->getClickingTogglesState())
            button->setToggleState (! button->getToggleState(), juce::sendNotificationSync);

    // Width and height are drawn apart, so the shape is often out of proportion. Both ranges span
    // a factor of four.
    if (dice.chance (0.2))
        editor.setSize (dice.between (412, 1648), dice.between (258, 1032));
}

/** A host's own display of a parameter, and a drag on its own slider for it. */
void hostReadsAndDrags (MarvolenAudioProcessor& processor, Dice& dice)
{
    const ParamId id { dice.between (0, numParameters - 1) };
    auto& parameter = processor.getParameterById (id);
    // The text may be cut to as few as 0 to 8 characters, so the value need not survive the trip.
    // What must hold is that whatever is read back lies within 0 to 1.
    const float value = parameter.getValueForText (parameter.getText (wildValue (dice, id, 0.05), dice.between (0, 8)));
    EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << ParamTable::getId (id) << " reads its own text as " << value;
    // The result is ignored: these texts are here to see that reading them does no damage while
    // other threads run.
    parameter.getValueForText (dice.pick<juce::String> ({ "nan", "-inf", "1e39", "", "-", "0x7f", "12 dB" }));

    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (wildValue (dice, id, 0.0));
    parameter.endChangeGesture();
}

/** What the menus and the top bar do to the processor, besides loading presets. */
void editAtRandom (MarvolenAudioProcessor& processor, Dice& dice)
{
    // The locks set here can still be on when the workers stop, so the test clears them before its
    // last checks.
    switch (dice.between (0, 7))
    {
        case 0: processor.randomizeSections (dice.chance (0.3)); break;
        case 1: processor.undo(); break;
        case 2: processor.redo(); break;
        case 3: processor.switchSnapshot (dice.between (0, 1)); break;
        case 4: processor.copySnapshotToOther(); break;
        case 5:
            processor.setOutLock (dice.chance (0.5));
            processor.setDuckLock (dice.chance (0.5));
            break;
        case 6: processor.initializeAllParameters(); break;
        default: processor.setPresetName ("Edited " + juce::String (dice.between (0, 99)));
    }
}

TEST (Threads, SeveralInstancesPlayWhileEditorsComeAndGoAndStatesLoadFromOtherThreads)
{
    const auto& run = AbuseRun::get();
    SCOPED_TRACE (run.repeatCommand());
    const auto seed = run.seedFor ("Threads");
    Dice dice (seed);
    MessageLoop loop;

    // A list never moves its elements, so the references that the workers keep stay valid, and an
    // Instance need not be movable.
    std::list<Instance> instances;

    for (int index = 0; index < 3; ++index)
        instances.emplace_back (dice.next());

    // The caller passes its Dice in, so that each thread draws from its own and they share no
    // generator.
    const auto instanceAt = [&] (Dice& anyDice) -> Instance&
    { return *std::next (instances.begin(), anyDice.between (0, static_cast<int> (instances.size()) - 1)); };

    ChunkShelf shelf;

    // Fills all 16 slots before the loader starts, so that it never takes an empty one. The
    // instance saved is drawn separately from the one just automated and may be another.
    for (int index = 0; index < 16; ++index)
    {
        automateAtRandom (instanceAt (dice).processor, dice, numParameters, 0.0);
        shelf.put (save (instanceAt (dice).processor));
    }

    const double wallSeconds = run.isLong ? 600.0 : 8.0;
    MarvolenAudioProcessor untouched;
    const auto defaultChunk = save (untouched);
    Watchdog watchdog ("the editors' thread");

    {
        std::vector<std::unique_ptr<Watchdog>> audioWatchdogs; // outlives the workers that feed it
        std::vector<std::unique_ptr<Worker>> audio;

        for (auto& instance : instances)
        {
            // The watchdog is on the heap, so this reference stays good when the vector grows.
            auto& watched = *audioWatchdogs.emplace_back (std::make_unique<Watchdog> ("an audio thread"));
            audio.push_back (std::make_unique<Worker> (
                [&instance, &watched, audioDice = Dice (dice.next())]() mutable
                {
                    // Hosts send automation from the audio thread too, just before the block.
                    if (audioDice.chance (0.2))
                        automateAtRandom (instance.processor, audioDice, audioDice.between (1, 8), 0.01);

                    instance.host.playBlock();
                    watched.beat();
                }));
        }

        const Worker automation (
            [&, automationDice = Dice (dice.next())]() mutable
            {
                auto& processor = instanceAt (automationDice).processor;
                automateAtRandom (processor, automationDice,
                                  automationDice.chance (0.05) ? numParameters : automationDice.between (1, 20), 0.01);
                hostReadsAndDrags (processor, automationDice);
            },
            // About as often as a host's blocks come: any faster, and the editors' updates would keep the message
            // thread, which runs all that are waiting before it returns, from ever getting back to this test.
            std::chrono::milliseconds (1));

        const Worker loader (
            [&, loaderDice = Dice (dice.next())]() mutable
            {
                auto& processor = instanceAt (loaderDice).processor;
                auto chunk = shelf.take (loaderDice);

                if (loaderDice.chance (0.3))
                {
                    // The bytes go through a string that is given the length, so zero bytes in the
                    // chunk do not end it early.
                    const auto bytes = mutate ({ chunk.begin(), chunk.getSize() }, loaderDice);
                    chunk = juce::MemoryBlock (bytes.data(), bytes.size());
                    AbuseFigures::addMutatedInputs (1);
                }

                // Half of the chunks go in by the host's route, and half are decoded here and read
                // as XML. A chunk that does not decode gives null and is skipped.
                if (loaderDice.chance (0.5))
                    load (processor, chunk);
                else if (const auto state = decodeChunk (chunk.getData(), static_cast<int> (chunk.getSize())))
                    processor.readStateFromXml (state.get());

                // What the loader saves goes back on the shelf, so later rounds can start from a
                // state that came out of a mutated one.
                shelf.put (save (instanceAt (loaderDice).processor));
            });

        const double endMs = juce::Time::getMillisecondCounterHiRes() + wallSeconds * 1000.0;

        // The time is a minimum. On a slow machine the loop goes on until the loader and the
        // automation have each done 20 rounds and every audio thread has played 200 blocks.
        while (juce::Time::getMillisecondCounterHiRes() < endMs || loader.getRounds() < 20
               || automation.getRounds() < 20
               || std::ranges::any_of (audio, [] (const auto& worker) { return worker->getRounds() < 200; }))
        {
            auto& instance = instanceAt (dice);

            if (instance.editor == nullptr)
            {
                instance.editor = std::make_unique<MarvolenAudioProcessorEditor> (instance.processor,
                                                                                  std::make_unique<ScriptedDialogs>());
                instance.editor->setVisible (true);
            }
            else if (dice.chance (0.3))
                instance.editor.reset();
            else
                useEditor (*instance.editor, dice);

            if (dice.chance (0.2))
                editAtRandom (instance.processor, dice);

            // Paints the whole editor into an image that is thrown away, so that the drawing code
            // runs while the other threads change what it reads.
            if (instance.editor != nullptr && dice.chance (0.1))
                instance.editor->createComponentSnapshot (instance.editor->getLocalBounds());

            // Editors depend on messages for their updates, so the loop has to run between the
            // edits.
            loop.runFor (dice.between (0, 30));
            watchdog.beat();
        }

        std::printf ("Threads: %ld loads, %ld rounds of automation, and blocks", loader.getRounds(),
                     automation.getRounds());

        for (const auto& worker : audio)
            std::printf (" %ld", worker->getRounds());

        std::printf ("\n");
    }

    // Once the others have stopped, each instance plays on alone.
    for (auto& instance : instances)
    {
        instance.editor.reset();
        // Cleared before the load, so that the comparison with the defaults does not depend on how
        // the random edits left the locks.
        instance.processor.setOutLock (false);
        instance.processor.setDuckLock (false);
        load (instance.processor, defaultChunk);
        ASSERT_EQ (instance.processor.getParameterValues(), ParameterValues::defaults());
        expectEveryParameterInRange (instance.processor);

        const auto tail = instance.host.secondsUntilQuiet (1.0e-5f, 1.0, 60.0);
        EXPECT_TRUE (tail) << "The defaults still sound after 60 s at " << instance.host.getSampleRate() << " Hz";
    }
}
} // namespace
} // namespace marvolen::test
