/*
 * Damages valid host chunks, preset files and settings files at random and checks that the
 * processor still works after reading them. The tests collect valid samples, and feedMutations
 * then calls a lambda that mutates one, feeds it in, checks the result and says whether the input
 * parsed. One processor serves a whole test, so an input meets whatever state the earlier ones
 * left. The dice are seeded from the test's name and the run's seed, so the order of draws decides
 * what a seed repeats.
 */
#include "abuse/Mutations.h"
#include "abuse/WildSettings.h"
#include "core/ProcessorFixture.h"
#include "core/SafeXml.h"
#include "core/StateFormat.h"
#include "gui/editor/PluginEditor.h"
#include "gui/editor/PresetWorkflow.h"
#include "gui/editor/ScriptedDialogs.h"

#include <fstream>

namespace marvolen::test
{
namespace
{
std::string bytesOf (const juce::MemoryBlock& block)
{
    return { block.begin(), block.getSize() };
}

std::string textOf (const juce::XmlElement& xml)
{
    return xml.toString().toStdString();
}

/** Unlike JUCE's replaceWithData, keeps a file that is to be empty. */
bool writeFile (const juce::File& file, const std::string& bytes)
{
    std::ofstream stream (file.getFullPathName().toStdString(), std::ios::binary | std::ios::trunc);
    stream.write (bytes.data(), static_cast<std::streamsize> (bytes.size()));
    return stream.good();
}

/** Runs the test's number of inputs, or the long form's, and counts them and those that parse. */
template <typename Feed>
void feedMutations (const char* what, long count, long longCount, Feed&& feedOne)
{
    const auto& run = AbuseRun::get();
    // Beaten after every input, so the limit applies to one input and not to the whole run.
    Watchdog watchdog (what);
    const long total = run.isLong ? longCount : count;
    const double startMs = juce::Time::getMillisecondCounterHiRes();
    long parsed = 0;

    // An ASSERT in a helper returns from that helper only, so the loop has to look for the fatal
    // failure itself. EXPECT failures do not stop it.
    for (long index = 0; index < total && ! testing::Test::HasFatalFailure(); ++index)
    {
        SCOPED_TRACE (std::string (what) + " " + std::to_string (index));
        // The count is printed, not checked: it shows how many mutations get past the parser.
        parsed += feedOne (index) ? 1 : 0;
        AbuseFigures::addMutatedInputs (1);
        watchdog.beat();
    }

    std::printf ("%s: %ld mutated inputs, of which %ld parse, in %.1f s\n", what, total, parsed,
                 (juce::Time::getMillisecondCounterHiRes() - startMs) / 1000.0);
}

class MutatedInput : public ProcessorFixture
{
protected:
    MutatedInput() : dice (AbuseRun::get().seedFor (testing::UnitTest::GetInstance()->current_test_info()->name())) {}

    /** The defaults; every parameter off its default, with snapshots that differ; and a name full of markup. */
    std::vector<juce::XmlElement> validStates()
    {
        std::vector<juce::XmlElement> states { processor.getStateXml() };

        automateAtRandom (processor, dice, numParameters * 3, 0.0);
        processor.switchSnapshot (1);
        automateAtRandom (processor, dice, numParameters * 3, 0.0);
        // Has characters that XML must escape, and UTF-8 sequences of two and four bytes. The e
        // after \x9f is written as \x65, since a bare e would be read as another digit of that
        // escape.
        processor.setPresetName (juce::String::fromUTF8 ("<\"Gr\xc3\xbc\xc3\x9f\x65\"> & 'echo' \xf0\x9f\x8e\xb8"));
        processor.setCurrentPresetPath ("/presets/Lead & Pad.zupreset");
        states.push_back (processor.getStateXml());

        automate (processor, "fxslot1_fxtype"_id, 0.5f);
        automate (processor, "fxslot2_fxtype"_id, 1.0f);
        processor.setOutLock (true);
        states.push_back (processor.getStateXml());
        processor.setOutLock (false);
        return states;
    }

    /** Whatever was read, the instance holds values in range, plays, and saves a state that loads as itself. */
    void expectAWorkingState (long index, const juce::MemoryBlock& validChunk)
    {
        expectEveryParameterInRange (processor);
        // The 64 samples match the block size that the calling tests prepare for.
        EXPECT_TRUE (isFinite (play (processor, noise (64, 1.0f, static_cast<unsigned> (index)), 64)));

        if (index % 8 == 0)
        {
            // validChunk is loaded in between so that the saved state has to bring back everything
            // itself. Without it, a value that loading leaves out would still be there from
            // before, and the two saves would match all the same.
            const auto saved = save (processor);
            load (processor, validChunk);
            load (processor, saved);
            ASSERT_EQ (bytesOf (save (processor)), bytesOf (saved));
        }

        // Lets the timers of earlier loads run now and then, as they would between a host's calls.
        if (index % 500 == 0)
            loop.runFor (100);
    }

    const juce::XmlElement& anyOf (const std::vector<juce::XmlElement>& states)
    {
        return states[static_cast<std::size_t> (dice.between (0, static_cast<int> (states.size()) - 1))];
    }

    Dice dice;
};

TEST_F (MutatedInput, ChunksFromTheHostLeaveAWorkingState)
{
    SCOPED_TRACE (AbuseRun::get().repeatCommand());
    const auto states = validStates();
    // Saved after validStates, so it holds the values that were set last, not the defaults.
    const auto validChunk = save (processor);
    processor.prepareToPlay (48000.0, 64);

    feedMutations ("chunks", 1500, 50000,
                   [&] (long index)
                   {
                       // Bytes 0 to 7 are the header and the rest is text. In the more common
                       // branch below, the header may come from another state than the text does,
                       // so its length is sure to fit only once it has been rewritten.
                       auto bytes = bytesOf (encodeChunk (anyOf (states)));

                       // Mostly a chunk whose header fits its mutated text, so that the text is read whole.
                       if (dice.chance (0.15))
                           bytes = mutate (bytes, dice);
                       else
                           bytes =
                               bytesOf (encodeChunk (anyOf (states))).substr (0, 8) + mutate (bytes.substr (8), dice);

                       // The length is four bytes at offset 4, which JUCE writes in little-endian
                       // order. A chunk of 1008 bytes gets 1000 in nine of ten cases, and
                       // otherwise -1, 0, 1 or 1 << 30. The size check is needed because replace
                       // throws when it starts past the end.
                       if (dice.chance (0.7) && bytes.size() >= 8)
                       {
                           juce::MemoryOutputStream length;
                           length.writeInt (dice.chance (0.9) ? static_cast<int> (bytes.size()) - 8
                                                              : dice.pick ({ -1, 0, 1, 1 << 30 }));
                           bytes.replace (4, 4, static_cast<const char*> (length.getData()), 4);
                       }

                       processor.setStateInformation (bytes.data(), static_cast<int> (bytes.size()));
                       expectAWorkingState (index, validChunk);
                       return decodeChunk (bytes.data(), static_cast<int> (bytes.size())) != nullptr;
                   });
}

TEST_F (MutatedInput, PresetFilesLeaveAWorkingState)
{
    SCOPED_TRACE (AbuseRun::get().repeatCommand());
    const auto states = validStates();
    const auto validChunk = save (processor);
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Mutated.zupreset");
    processor.prepareToPlay (44100.0, 64);
    ScriptedDialogs dialogs;

    feedMutations ("presets", 1000, 30000,
                   [&] (long index)
                   {
                       const auto text = mutate (textOf (anyOf (states)), dice);
                       EXPECT_TRUE (writeFile (file, text));

                       processor.setOutLock (dice.chance (0.2));
                       processor.setDuckLock (dice.chance (0.2));
                       PresetWorkflow (processor, dialogs).loadPreset (file);
                       // The path is expected to be taken over even when the text does not parse.
                       EXPECT_EQ (processor.getCurrentPresetPath(), file.getFullPathName());
                       expectAWorkingState (index, validChunk);
                       return parseXmlSafely (text) != nullptr;
                   });
}

TEST_F (MutatedInput, SettingsFilesGiveUsableSettingsAndWindows)
{
    SCOPED_TRACE (AbuseRun::get().repeatCommand());
    const auto file = PluginSettingState::getSettingsFile();
    const auto presetFolder = processor.getPresetFolderPath();
    processor.setWindowSize (1030, 646);
    std::vector<std::string> settings;

    for (const auto* other : { "", "/home/user/My Presets/\xc3\xbc", "relative/folder", "C:\\Presets" })
    {
        processor.setPresetFolder (juce::File (juce::String::fromUTF8 (other)));
        // Read straight after setPresetFolder, so this relies on that call having saved the
        // settings.
        settings.push_back (file.loadFileAsString().toStdString());
    }

    processor.setPresetFolder (presetFolder);

    feedMutations ("settings files", 1500, 25000,
                   [&] (long index)
                   {
                       // The range matches the four folders listed above and must change with
                       // them.
                       const auto text = mutate (settings[static_cast<std::size_t> (dice.between (0, 3))], dice);
                       EXPECT_TRUE (writeFile (file, text));
                       processor.loadSettings();

                       // What is read is what is saved, and what a new instance reads back.
                       const auto folder = processor.getPresetFolderPath();
                       const auto size = processor.getWindowSize();
                       processor.saveSettings();
                       processor.loadSettings();
                       // Compared after a save and a load: a damaged value may be replaced on
                       // reading, but what replaces it has to survive the round trip.
                       EXPECT_EQ (processor.getPresetFolderPath(), folder);
                       EXPECT_EQ (processor.getWindowSize(), size);

                       if (index % 100 == 0)
                       {
                           const MarvolenAudioProcessorEditor editor (processor, std::make_unique<ScriptedDialogs>());
                           // Range leaves out its end, so 412 to 8240 and 258 to 5168 pass: from
                           // 0.4 to 8 times 1030 by 646, with 258.4 cut to 258.
                           EXPECT_TRUE (juce::Range (412, 8241).contains (editor.getWidth())) << editor.getWidth();
                           EXPECT_TRUE (juce::Range (258, 5169).contains (editor.getHeight())) << editor.getHeight();
                       }

                       return parseXmlSafely (text) != nullptr;
                   });
}
} // namespace
} // namespace marvolen::test
