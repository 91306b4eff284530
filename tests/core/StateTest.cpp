/*
 * Checks how the plug-in's state leaves as a chunk and comes back through save and load, and how
 * the same XML is read as a preset through readStateFromXml. chunkOf and textOf build and open
 * chunks by hand, so that a test can load text the processor would not write itself. A typical
 * test saves or builds a chunk, changes the processor, loads, and compares the parameter values or
 * the next saved text. A chunk also sets the locks, after its values, while a preset leaves them
 * as they are.
 */
#include "core/ProcessorFixture.h"

namespace marvolen::test
{
namespace
{
// Frames text as JUCE's copyXmlToBinary does: four marker bytes, the length as a little-endian
// 32-bit integer, then the text and a zero byte. The length leaves the zero out, so 10 characters
// give a length of 10 and a chunk of 19 bytes.
juce::MemoryBlock chunkOf (const std::string& text)
{
    juce::MemoryOutputStream chunk;
    chunk.write ("VC2!", 4);
    chunk.writeInt (static_cast<int> (text.size()));
    chunk.write (text.c_str(), text.size() + 1);
    return chunk.getMemoryBlock();
}

// Skips the marker and the length and reads up to the zero byte, so the chunk must be longer than
// 8 bytes and end its text with that zero.
std::string textOf (const juce::MemoryBlock& chunk)
{
    return chunk.begin() + 8;
}

class State : public ProcessorFixture
{
protected:
    // What is left out counts too: a state without pluginVersion is read as an old one, and a
    // parameter without an attribute becomes 0 instead of keeping its value.
    void loadState (const std::string& attributes, const std::string& children = "")
    {
        load (processor, chunkOf ("<MARVOLEN " + attributes + ">" + children + "</MARVOLEN>"));
    }
};

TEST_F (State, ChunkHasTheExactForm)
{
    automate (processor, "input_drive"_id, 0.3f);
    // A power of two is exact in a float, so this prints in full as 6.103515625e-05 and also pins
    // down the form of the exponent.
    automate (processor, "input_hp"_id, 1.0f / 16384.0f);

    const auto attributesOf = [] (const ParameterValues& values)
    {
        std::string text;

        for (const auto id : allParamIds)
        {
            std::array<char, 40> number {};
            // Widening to double is exact, so 20 digits show the float itself: 0.3f gives
            // 0.30000001192092895508.
            std::snprintf (number.data(), number.size(), "%.20g", static_cast<double> (values[id]));
            text += " " + std::string (ParamTable::getId (id)) + "=\"" + number.data() + "\"";
        }

        return text;
    };

    // Both snapshots are expected to hold the defaults, because automation changes the live values
    // and nothing has been switched or copied yet.
    const auto snapshot = attributesOf (ParameterValues::defaults());
    const auto expected =
        R"(<MARVOLEN pluginVersion="112" presetName="Preset" lastPresetFolder="" outLock="0" duckLock="0")"
        + attributesOf (values()) + R"( snapshot_index="0"><snapshot><snap_a)" + snapshot + "/><snap_b" + snapshot
        + "/></snapshot></MARVOLEN>";

    const auto chunk = save (processor);
    EXPECT_EQ (textOf (chunk), expected);
    // Covers the marker, the length and the ending zero as well, which textOf drops.
    EXPECT_TRUE (chunk == chunkOf (expected));

    // These literals do not go through snprintf, so they catch a mistake in number format that the
    // expected text would share.
    for (const auto* attribute : { R"(input_drive="0.30000001192092895508")", R"(input_hp="6.103515625e-05")",
                                   R"(mod_stepseq1_spd="0.36842104792594909668")", R"(delay_enginetype="0")" })
        EXPECT_NE (textOf (chunk).find (attribute), std::string::npos) << attribute;
}

TEST_F (State, LoadThenSaveGivesTheSameBytes)
{
    // Multi-byte letters, markup characters, both kinds of quote and a line break must all survive
    // escaping. The e is written as \x65 because a plain e after \x9f would be taken as one more
    // hex digit.
    const auto name = juce::String::fromUTF8 ("<Gr\xc3\xbc\xc3\x9f\x65> & \"echo's\"\n\xf0\x9f\x8e\xb8");
    automateEverything (processor, 1);
    // Automating before and after the switch gives each snapshot contents of its own.
    processor.switchSnapshot (1);
    automateEverything (processor, 2);
    automate (processor, "input_drive"_id, 1.0e-30f);
    processor.setPresetName (name);
    processor.setCurrentPresetPath ("C:\\Presets\\Lead.zupreset");
    processor.setOutLock (true);
    processor.setDuckLock (true);

    MarvolenAudioProcessor restored;
    load (restored, save (processor));

    EXPECT_EQ (textOf (save (restored)), textOf (save (processor)));
    EXPECT_EQ (restored.getParameterValues(), values());
    EXPECT_EQ (restored.getPresetNameValue().toString(), name);
}

TEST_F (State, ReadsAChunkWithAnXmlDeclaration)
{
    automateEverything (processor, 3);
    juce::MemoryBlock chunk;
    // JUCE's writer puts an XML declaration before the tag. The processor's own chunks start with
    // the tag, so only this test makes the reader pass over one.
    juce::AudioProcessor::copyXmlToBinary (processor.getStateXml(), chunk);

    MarvolenAudioProcessor restored;
    load (restored, chunk);
    EXPECT_EQ (restored.getParameterValues(), values());
}

TEST_F (State, ALoadRightAfterAutomationAppliesEveryValueAndTellsTheWidgets)
{
    const auto chunk = save (processor);
    float shown = 0.0f;
    // The attachment sends nothing when it is made, so shown stays 0 until a change comes. The 0.8
    // is expected as soon as load returns, before the message loop has run.
    const juce::ParameterAttachment widget (processor.getParameterById ("output_wet"_id),
                                            [&] (float value) { shown = value; });

    automateEverything (processor, 4);
    load (processor, chunk);
    EXPECT_EQ (values(), ParameterValues::defaults());
    EXPECT_EQ (shown, 0.8f);

    loop.runFor (200); // nothing stale comes back later
    EXPECT_EQ (values(), ParameterValues::defaults());
}

TEST_F (State, OldVersionsHaveTheirHighCutsTurnedRound)
{
    // A high cut that is turned round becomes 1 - 0.25 = 0.75. input_hp is the control: it must
    // keep its 0.25 in every version.
    const std::string highCuts = R"( input_lp="0.25" pm_fbhicut1="0.25" pm_fbhicut2="0.25" delayshared_fblp="0.25")"
                                 R"( postfilter_hplp_hicut="0.25" input_hp="0.25")";

    // The results follow the order of text, not of numbers: 1009 sorts before 101 and is turned,
    // 1100 sorts after it and is not. 12884901888 is three times 2 to the 32nd, so cut to 32 bits
    // it would be 0 and pass for an old version. Forty ones are too many for a 64-bit integer.
    for (const auto& [version, expected] :
         std::initializer_list<std::pair<std::string, float>> { { "", 0.75f },
                                                                { "1", 0.75f },
                                                                { "100", 0.75f },
                                                                { "1009", 0.75f },
                                                                { "101", 0.25f },
                                                                { "112", 0.25f },
                                                                { "1100", 0.25f },
                                                                { "12884901888", 0.25f },
                                                                { std::string (40, '1'), 0.25f } })
    {
        loadState ((version.empty() ? "" : "pluginVersion='" + version + "'") + highCuts);

        // These are positions in the parameter table, so they must move along if a parameter is
        // put in ahead of them.
        for (const int index : { 9, 89, 93, 105, 117 })
            EXPECT_EQ (valueOf (ParamId { index }), expected) << version << ", parameter " << index;

        EXPECT_EQ (valueOf ("input_hp"_id), 0.25f);
    }
}

TEST_F (State, WildValuesAreClampedInParametersAndSnapshots)
{
    // Minus zero must come back without its sign. Cut to 32 bits, the exponent -4294967295 would
    // turn into +1, and the value would be 10 and clamp to 1 instead of 0. Text that is no number
    // counts as 0, and so does nan.
    for (const auto& [text, expected] :
         std::initializer_list<std::pair<std::string, std::string>> { { "7", "1" },
                                                                      { "1e300", "1" },
                                                                      { "inf", "1" },
                                                                      { "-3", "0" },
                                                                      { "-0", "0" },
                                                                      { "nan", "0" },
                                                                      { "1e99999999999", "1" },
                                                                      { "1e-4294967295", "0" },
                                                                      { "loud", "0" },
                                                                      { "", "0" } })
    {
        const auto wet = "output_wet='" + text + "'";
        // The empty snap_b is needed because snapshots are taken over only when both are there.
        // The index of -5 is expected back as 1, not as the nearer 0.
        loadState (wet + " snapshot_index='-5'", "<snapshot><snap_a " + wet + "/><snap_b/></snapshot>");

        const auto state = processor.getStateXml();
        // The first child is the snapshot element and its first child is snap_a. The pointer leads
        // into state, which must outlive it.
        const auto* snapshotA = state.getFirstChildElement()->getFirstChildElement();
        EXPECT_EQ (state.getStringAttribute ("output_wet").toStdString(), expected) << text;
        EXPECT_EQ (snapshotA->getStringAttribute ("output_wet").toStdString(), expected) << text;
        EXPECT_EQ (state.getStringAttribute ("snapshot_index"), "1");
        EXPECT_EQ (valueOf ("output_dry"_id), 0.0f) << "a missing value";
    }
}

TEST_F (State, SnapshotsStayUnlessTheStateHoldsBoth)
{
    automateEverything (processor, 5);
    processor.copySnapshotToOther();
    const auto inB = values();

    // No child, an unrelated element, bare text, and a snapshot element that lacks snap_a. Each
    // load overwrites the live values, so what the switch brings in must come from the stored B.
    for (const auto* child : { "", "<notes/>", "text", "<snapshot><snap_b/></snapshot>" })
    {
        loadState ("", child);
        processor.switchSnapshot (1);
        EXPECT_EQ (values(), inB) << child;
    }
}

TEST_F (State, LocksHoldTheirSectionsAndOnlyTheHostChangesThem)
{
    // Version 112 keeps the high cuts from being turned round, which would make their 1 a 0 and
    // look like a held value.
    juce::XmlElement allAtOne ("MARVOLEN");
    allAtOne.setAttribute ("pluginVersion", 112);

    for (const auto id : allParamIds)
        allAtOne.setAttribute (idString (id), 1);

    // Held parameters read 0 because the load before left them there. The others must have taken
    // the 1 from allAtOne.
    const auto expectHeld = [this] (int first, int last)
    {
        for (const auto id : allParamIds)
            EXPECT_EQ (valueOf (id), isBetween (id, ParamId { first }, ParamId { last }) ? 0.0f : 1.0f) << indexOf (id);
    };

    // The wet level falls from its default of 0.8 to 0 although this same chunk turns the lock on.
    loadState ("outLock='1'");
    EXPECT_EQ (valueOf ("output_wet"_id), 0.0f) << "a chunk's lock comes after its values";
    // Read as a preset, the state meets a lock that is on and stays on, so 260 to 267 keep their
    // 0.
    EXPECT_TRUE (processor.readStateFromXml (&allAtOne));
    expectHeld (260, 267);
    EXPECT_TRUE (processor.getOutLock());

    // This chunk names no outLock, which turns that lock off, and "yes" counts as on. The next
    // chunk finds the duck lock on, so 255 to 259 are held, and then turns it off because it names
    // no duckLock.
    loadState ("duckLock='yes'");
    EXPECT_FALSE (processor.getOutLock());
    load (processor, chunkOf (allAtOne.toString().toStdString()));
    expectHeld (255, 259);
    EXPECT_FALSE (processor.getDuckLock());
}

TEST_F (State, BrokenChunksChangeNothing)
{
    // Cut below to each length up to 400 and then in steps of 97. A chunk that is one byte short
    // is left out, since it would lose only the ending zero and still hold the whole text.
    const auto valid = save (processor);
    // Moves the processor away from what valid holds, so that a broken chunk that loaded after all
    // would show.
    automateEverything (processor, 6);
    processor.setOutLock (true);
    const auto before = textOf (save (processor));

    // Exact-size copies, so that the address sanitizer sees a read past the end.
    for (std::size_t size = 1; size < valid.getSize() - 1; size += size < 400 ? 1 : 97)
        load (processor, { valid.getData(), size });

    // A wrong marker, a length that is -1 when read as signed, and a length of 0, each before
    // intact text. The byte count given to copyFrom is needed because a zero byte would end a
    // string.
    for (const auto* header : { "VC3!\x40\x01\x01\x01", "VC2!\xff\xff\xff\xff", "VC2!\0\0\0\0" })
    {
        auto chunk = valid;
        chunk.copyFrom (header, 0, 8);
        load (processor, chunk);
    }

    // The lock is on at this point, so its 0 would show if the other tag were read.
    load (processor, chunkOf ("<OTHER outLock='0'/>"));
    processor.setStateInformation (nullptr, 100);
    processor.setStateInformation (valid.getData(), -1);
    EXPECT_EQ (textOf (save (processor)), before);
}

TEST_F (State, OnlyTheTagSpeltAsWrittenLoads)
{
    constexpr auto wet = "output_wet"_id;
    const auto attributes = std::string (" pluginVersion='112' output_wet='0.1'/>");
    const auto before = textOf (save (processor));

    for (const auto* tag : { "marvolen", "Marvolen", "MARVOLEn" })
    {
        load (processor, chunkOf ("<" + std::string (tag) + attributes));
        const auto preset = juce::parseXML ("<" + std::string (tag) + attributes);
        EXPECT_FALSE (processor.readStateFromXml (preset.get())) << tag;
        EXPECT_EQ (textOf (save (processor)), before) << tag;
    }

    // The same attributes load under the right tag, so the refusals above come from the tag alone.
    load (processor, chunkOf ("<MARVOLEN" + attributes));
    EXPECT_EQ (valueOf (wet), 0.1f);
}

TEST_F (State, GarbledChunksLeaveAStateThatSavesAndLoads)
{
    const auto valid = save (processor);
    // Characters that upset tags, quotes, entities or numbers, and two bytes that never occur in
    // valid UTF-8. The fixed seed repeats the same damage in every run.
    const std::string_view markup = "<>/&#;'\"=!?-e9 \xc0\xff";
    juce::Random random (7);

    for (int round = 0; round < 150; ++round)
    {
        auto chunk = valid;

        // One to three bytes are hit. Even rounds stay within the first 200 bytes, where the
        // header and the first attributes are, and odd rounds reach the whole chunk.
        for (int hit = 0; hit <= round % 3; ++hit)
            chunk[random.nextInt (round % 2 == 0 ? 200 : static_cast<int> (chunk.getSize()))] =
                markup[static_cast<std::size_t> (random.nextInt (static_cast<int> (markup.size())))];

        load (processor, chunk);
        // The garbled load may have changed something or nothing. Either way its saved form must
        // be complete, so that it brings back the same text after valid has replaced the state.
        const auto saved = save (processor);
        load (processor, valid);
        load (processor, saved);
        ASSERT_EQ (textOf (save (processor)), textOf (saved)) << round;
    }
}

TEST_F (State, LoadingFlagsFallAfterALoadWhetherItWorkedOrNot)
{
    const auto state = processor.getStateXml();
    auto presetLoading = processor.getPresetLoadingValue();
    EXPECT_FALSE (processor.isStateLoading());

    presetLoading = true;
    const double startMs = juce::Time::getMillisecondCounterHiRes();
    // A good load leaves the flag up when it returns. It falls while the message loop runs, and no
    // sooner than 300 ms after the start. The failed read below drops it before returning.
    processor.readStateFromXml (&state);
    EXPECT_TRUE (presetLoading.getValue());
    EXPECT_TRUE (loop.runUntil ([&] { return ! presetLoading.getValue() && ! processor.isStateLoading(); }));
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - startMs, 300.0);

    presetLoading = true;
    EXPECT_FALSE (processor.readStateFromXml (nullptr));
    EXPECT_FALSE (presetLoading.getValue());
}
} // namespace
} // namespace marvolen::test
