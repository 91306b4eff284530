/*
 * Plays a user's work with presets through the menu, the arrows and dialogs that the test answers
 * itself, then checks the files on disk, the processor's parameters and paths, and the name on the
 * preset button. The fixture points the processor at a folder under HOME, and most tests first
 * fill it by saving. Each preset gets its own output_wet value, so that one number tells which
 * preset was loaded or written. Loads that follow one another need a pause or a new editor between
 * them.
 */
#include "core/SafeXml.h"
#include "gui/editor/EditorRig.h"

namespace marvolen::test
{
namespace
{
constexpr auto wet = "output_wet"_id;

/** As "Folder(1:first 2:second) 3:third", with a ! before what is disabled. */
juce::String describe (const juce::PopupMenu& menu)
{
    juce::StringArray entries;

    for (juce::PopupMenu::MenuItemIterator iterator (menu); iterator.next();)
    {
        const auto& item = iterator.getItem();
        // A submenu is written without an ID, its entries coming from the recursion, so a disabled
        // folder with nothing in it reads "!Empty()".
        entries.add ((item.isEnabled ? "" : "!")
                     + (item.subMenu != nullptr ? item.text + "(" + describe (*item.subMenu) + ")"
                                                : juce::String (item.itemID) + ":" + item.text));
    }

    return entries.joinIntoString (" ");
}

struct Presets : EditorRig
{
    // The folder is declared last but is a member, so it is already built when this body runs.
    Presets() { processor.setPresetFolder (folder); }

    juce::String shownName() { return find<juce::Button> ("preset").getButtonText(); }
    // Always adds the extension, even to a name that has one: "Lead.txt" gives Lead.txt.zupreset.
    // The name may contain subfolders.
    juce::File file (const juce::String& name) const { return folder.getChildFile (name + ".zupreset"); }
    // The preset must exist and parse, as the document is used without a check.
    static double wetIn (const juce::File& preset) { return readXmlFile (preset)->getDoubleAttribute ("output_wet"); }

    // The chooser has to be open before it can be answered. When the save asks about replacing a
    // file, the question is still open on return and nothing has been written.
    void saveAs (const juce::String& typedName, float wetValue)
    {
        setPlainValue (wet, wetValue);
        choose (MenuCommand::saveAs);
        dialogs->choose (folder.getChildFile (typedName));
        settle();
    }

    /** A new editor does not wait after the last load. */
    void step (const juce::String& button)
    {
        reopenEditor();
        click (button);
    }

    // Scans the disk anew on each call, independently of any list the editor holds.
    juce::String listing() const
    {
        PresetList list;
        list.scanPresetFolder (folder.getFullPathName());
        return describe (ZuMainMenuHandler::buildPresetMenu (list));
    }

    // HOME must be set. Nothing here creates the folder, so a test that saves nothing starts
    // without one.
    const juce::File folder = juce::File (std::getenv ("HOME")).getChildFile ("Presets");
};

TEST_F (Presets, SaveAsNamesThePresetAndSaveThenWritesToIt)
{
    saveAs ("Keys/Lead", 0.25f);
    EXPECT_EQ (dialogs->chooserStart, folder);
    EXPECT_EQ (shownName(), "Lead");
    EXPECT_EQ (readXmlFile (file ("Keys/Lead"))->getStringAttribute ("presetName"), "Lead");

    // Save writes to the preset named last, with no chooser to answer.
    setPlainValue (wet, 0.5f);
    choose (MenuCommand::save);
    EXPECT_EQ (wetIn (file ("Keys/Lead")), 0.5);

    saveAs ("Lead.txt", 0.5f);
    // The chooser starts in the folder of the last save, which was Keys.
    EXPECT_EQ (dialogs->chooserStart, folder.getChildFile ("Keys"));
    saveAs ("Loud.ZUPRESET", 0.5f);
    // An extension of another kind is kept and the preset's own added after it, while
    // "Loud.ZUPRESET" already counts as complete, whatever its case.
    EXPECT_TRUE (file ("Lead.txt").exists());
    EXPECT_TRUE (folder.getChildFile ("Loud.ZUPRESET").exists());
}

TEST_F (Presets, SaveAsAsksBeforeTheAddedExtensionReplacesAPreset)
{
    saveAs ("Lead", 0.25f);
    saveAs ("Lead", 0.5f);
    // The typed "Lead" became Lead.zupreset, a file the user had not named, so the old 0.25 stays
    // until the question is answered.
    EXPECT_EQ (wetIn (file ("Lead")), 0.25);
    dialogs->agree();
    EXPECT_EQ (wetIn (file ("Lead")), 0.5);

    // Here the typed name is exactly the file to be replaced, so no question follows.
    saveAs ("Lead.zupreset", 0.75f);
    EXPECT_FALSE (dialogs->isAsking());
    EXPECT_EQ (wetIn (file ("Lead")), 0.75);
}

TEST_F (Presets, AFailedSaveIsReportedAndChangesNothing)
{
    saveAs ("Lead", 0.25f);
    // Lead.zupreset is a file, so nothing can be created below it and the save has to fail.
    saveAs ("Lead.zupreset/below a file", 0.5f);

    EXPECT_EQ (dialogs->messages.size(), 1);
    EXPECT_EQ (shownName(), "Lead");
    EXPECT_EQ (processor.getCurrentPresetPath(), file ("Lead").getFullPathName());
    EXPECT_EQ (processor.getLastSaveFolder(), folder.getFullPathName());
    EXPECT_EQ (wetIn (file ("Lead")), 0.25);
}

TEST_F (Presets, SaveAsksForAFileUnlessTheProjectNamesAPreset)
{
    const auto victim = folder.getSiblingFile ("thesis.txt");
    ASSERT_TRUE (victim.replaceWithText ("mine"));

    // No path, an existing file without the preset extension, and a relative path: none of them
    // may be written to without asking.
    for (const auto& path : { juce::String(), victim.getFullPathName(), juce::String ("relative.zupreset") })
    {
        processor.setCurrentPresetPath (path);
        choose (MenuCommand::save);
        EXPECT_TRUE (dialogs->isChoosing()) << path;
        dialogs->closeAll();
    }

    EXPECT_EQ (victim.loadFileAsString(), "mine");
}

TEST_F (Presets, TheMenuListsSubfoldersFirstAndEndsOnLinksThatLoop)
{
    EXPECT_EQ (listing(), "");

    for (const auto* name :
         { "top", ".hidden", "Pads/b", "Pads/C", "Pads/.a", "Pads/Soft/y", "drums/x", ".git/z", "../Elsewhere/far" })
        ASSERT_TRUE (file (name).create());

    ASSERT_TRUE (folder.getChildFile ("Empty/notes.txt").create());
    ASSERT_TRUE (folder.createSymbolicLink (folder.getChildFile ("self"), false));
    ASSERT_TRUE (folder.createSymbolicLink (folder.getChildFile ("Pads/up"), false));
    ASSERT_TRUE (folder.getSiblingFile ("Elsewhere").createSymbolicLink (folder.getChildFile ("Shared"), false));

    // Subfolders at any depth are listed side by side, so Soft follows Pads instead of lying in
    // it, and the IDs run on through all of them. Order ignores case: b before C, drums before
    // Empty. Hidden names are left out at the top, as .hidden and .git are, but Pads/.a is listed.
    // The links self and up lead back to the folder and add nothing, while Shared leads elsewhere
    // and is followed.
    EXPECT_EQ (listing(), "drums(1:x) !Empty() Pads(2:.a 3:b 4:C) Soft(5:y) Shared(6:far) 7:top");
}

TEST_F (Presets, TheMenuAndTheArrowsLoadThemWrappingRound)
{
    saveAs ("Bank/a", 0.25f);
    saveAs ("Bank/b", 0.5f);
    saveAs ("Bank/c", 0.75f);

    // IDs follow the list: a is 1, b is 2, c is 3.
    chooseFromMenu (find ("preset"), 2);
    EXPECT_EQ (plainValue (wet), 0.5f);

    juce::String visited = shownName();

    for (const auto* arrow : { "preset_right", "preset_right", "preset_left", "preset_left" })
    {
        step (arrow);
        visited += shownName();
    }

    // From b, right goes to c and wraps to a; left wraps back to c and then reaches b.
    EXPECT_EQ (visited, "bcacb");
}

TEST_F (Presets, ALoadedPresetIsNamedAfterItsFileWhileAProjectKeepsTheNameItSaved)
{
    saveAs ("Lead", 0.25f);
    juce::MemoryBlock project;
    processor.getStateInformation (project);

    // Only the file's name changes; the name stored inside it is still Lead.
    ASSERT_TRUE (file ("Lead").moveFileTo (file ("Renamed")));
    chooseFromMenu (find ("preset"), 1);
    EXPECT_EQ (plainValue (wet), 0.25f);
    EXPECT_EQ (shownName(), "Renamed");
    EXPECT_EQ (processor.getStateXml().getStringAttribute ("presetName"), "Renamed");

    // The next save writes the file's own name into it, over the old one.
    setPlainValue (wet, 0.5f);
    choose (MenuCommand::save);
    EXPECT_EQ (readXmlFile (file ("Renamed"))->getStringAttribute ("presetName"), "Renamed");
    EXPECT_EQ (wetIn (file ("Renamed")), 0.5);

    // The project brings back the name it was saved with, though no file is called that any more.
    processor.setStateInformation (project.getData(), static_cast<int> (project.getSize()));
    settle();
    EXPECT_EQ (shownName(), "Lead");
    EXPECT_EQ (processor.getStateXml().getStringAttribute ("presetName"), "Lead");
}

TEST_F (Presets, ALoadRightAfterAnotherIsDropped)
{
    saveAs ("a", 0.25f);
    saveAs ("b", 0.5f);

    PresetWorkflow workflow (processor, *dialogs);
    workflow.loadPreset (file ("a"));
    workflow.loadPreset (file ("b"));
    // b was the last one saved, at 0.5, so 0.25 shows that a was loaded and the second call did
    // nothing.
    EXPECT_EQ (plainValue (wet), 0.25f);

    // The comma drops the load's result and tests the value instead. Tries made during the pause
    // are ignored until one gets through.
    EXPECT_TRUE (loop.runUntil ([&] { return workflow.loadPreset (file ("b")), plainValue (wet) == 0.5f; }));
}

TEST_F (Presets, AMalformedOrVanishedPresetChangesNoParameter)
{
    saveAs ("Bank/c", 0.75f);
    saveAs ("Bank/a", 0.25f);
    // Both bad files carry an output_wet of 1, so a load that got through would show in the value.
    // This one is cut off before its tag closes.
    ASSERT_TRUE (file ("Bank/b").replaceWithText ("<MARVOLEN output_wet=\"1\""));
    // Tags in XML have a case: this is some other program's file.
    ASSERT_TRUE (file ("Bank/b2").replaceWithText ("<marvolen pluginVersion=\"112\" output_wet=\"1\"/>"));

    step ("preset_right");
    EXPECT_EQ (plainValue (wet), 0.25f);
    EXPECT_FALSE (processor.getPresetLoadingValue().getValue());

    // Saving now would put a's settings into b: it asks for a file instead.
    choose (MenuCommand::save);
    EXPECT_TRUE (dialogs->isChoosing());
    dialogs->closeAll();
    EXPECT_EQ (file ("Bank/b").loadFileAsString(), "<MARVOLEN output_wet=\"1\"");

    // A failed load still moves the position: the arrow goes on from b to b2, and then to c.
    step ("preset_right");
    EXPECT_EQ (plainValue (wet), 0.25f);
    step ("preset_right");
    EXPECT_EQ (shownName(), "c");

    PresetWorkflow (processor, *dialogs).loadPreset (file ("gone"));
    EXPECT_EQ (processor.getCurrentPresetPath(), "");
    step ("preset_right");
    // With no current preset, the 0.75 from c remains; a step to the first preset, a, would have
    // given 0.25.
    EXPECT_EQ (plainValue (wet), 0.75f);
}

TEST_F (Presets, InitializeForgetsThePresetAndBothSnapshots)
{
    // Gives both snapshots a value other than the default, 0.5 in the first and 0.25 in the
    // second, so that each must be seen to return to 0.8.
    setPlainValue (wet, 0.5f);
    click ("comparebutton");
    saveAs ("Lead", 0.25f);
    choose (MenuCommand::initialize);

    EXPECT_EQ (shownName(), "init*");
    EXPECT_EQ (processor.getCurrentPresetPath(), "");
    EXPECT_EQ (processor.getSnapshotIndex(), 0);
    EXPECT_EQ (plainValue (wet), 0.8f);
    click ("comparebutton");
    EXPECT_EQ (plainValue (wet), 0.8f);
}

TEST_F (Presets, TheFolderCanBeChosenAndOpenedIfItIsThere)
{
    choose (MenuCommand::openPresetFolder);
    EXPECT_EQ (dialogs->messages, juce::StringArray ("Preset folder not found"));

    const auto other = folder.getSiblingFile ("Other");
    ASSERT_TRUE (other.createDirectory());
    choose (MenuCommand::selectPresetFolder);
    dialogs->choose (other);
    choose (MenuCommand::openPresetFolder);

    EXPECT_EQ (dialogs->opened, juce::StringArray (other.getFullPathName()));
    // A new processor reports the chosen folder too, so the choice is kept beyond this instance.
    EXPECT_EQ (MarvolenAudioProcessor().getPresetFolderPath(), other.getFullPathName());
}
} // namespace
} // namespace marvolen::test
