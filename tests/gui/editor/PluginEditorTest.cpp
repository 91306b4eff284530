/*
 * Tests the editor window as a whole: its layout and size, the top bar's buttons, the menu's
 * commands, and what is left behind when it closes. Closing the editor and building another
 * separates what belongs to the window from what the processor keeps, and a newly built processor
 * shows what is stored beyond any one instance. Some tests add a second processor or editor of
 * their own next to the fixture's.
 */
#include "gui/editor/EditorLayout.h"
#include "gui/editor/EditorRig.h"

namespace marvolen::test
{
namespace
{
using Area = juce::Rectangle<int>;

struct EditorWindow : EditorRig
{
    // The caption names the direction of the copy, from the snapshot in use to the other: "B > A"
    // while the index is 1.
    juce::String copyText() { return find<juce::Button> ("snapshot_copypaste").getButtonText(); }
    // Asks a fresh processor without opening an editor, so the answer is the stored width before
    // an editor limits it.
    static int widthInNewInstance() { return MarvolenAudioProcessor().getWindowSize().width; }
};

TEST_F (EditorWindow, LaysOutTheSectionsAndTheTopBarAtItsDefaultSize)
{
    ASSERT_EQ (editor->getLocalBounds(), Area (824, 516));
    EXPECT_EQ (findPanel<juce::ResizableCornerComponent>().getBounds(), Area (806, 498, 18, 18));

    const EditorLayout layout (824, 516);
    // The columns start at 12, 285 and 559. The output column ends at 559 + 253 = 812, level with
    // the delay's 12 + 800, and stacked slots leave a gap of 2 pixels: 267 + 117 = 384, then 386.
    EXPECT_EQ (layout.delay, Area (12, 32, 800, 232));
    EXPECT_EQ (layout.modSlots, (std::array { Area (12, 267, 271, 117), Area (12, 386, 271, 117) }));
    EXPECT_EQ (layout.fxSlots, (std::array { Area (285, 267, 271, 117), Area (285, 386, 271, 117) }));
    EXPECT_EQ (layout.output, Area (559, 267, 253, 117));
    EXPECT_EQ (layout.ducker, Area (559, 386, 253, 103));

    const std::tuple<const char*, int, int> buttons[] {
        { "ver 1.1.2", 222, 58 },          { "menu", 381, 54 },         { "preset", 439, 152 },
        { "preset_left", 595, 14 },        { "preset_right", 613, 14 }, { "comparebutton", 111, 41 },
        { "snapshot_copypaste", 156, 41 }, { "undo", 651, 33 },         { "redo", 688, 33 }
    };

    // Converts to the editor's own coordinates, so the check holds however deeply a button is
    // nested.
    for (const auto& [id, x, width] : buttons)
        EXPECT_EQ (editor->getLocalArea (&find (id), find (id).getLocalBounds()), Area (x, 8, width, 16)) << id;
}

TEST_F (EditorWindow, OpeningPaintingAndClosingWriteNoParameter)
{
    // Closed first, so that the next editor meets the random values when it opens. The fixed seed
    // gives the same values in each run.
    editor.reset();
    juce::Random random (1);

    for (const auto id : allParamIds)
        processor.setParameterValue (id, random.nextFloat());

    // Read back after setting, so a value the processor itself may have adjusted does not count as
    // a change made by the editor.
    const auto before = processor.getParameterValues();
    reopenEditor();
    snapshot (*editor);
    loop.runFor (100);
    editor.reset();
    settle();

    for (const auto id : allParamIds)
        EXPECT_EQ (processor.getParameterValue (id), before[id]) << ParamTable::getId (id);
}

TEST_F (EditorWindow, TheCornerKeepsTheShapeAndTheSizeSurvivesAReload)
{
    auto& corner = findPanel<juce::ResizableCornerComponent>();
    // The corner moves by (206, 130): 824 + 206 = 1030 and 516 + 130 = 646.
    drag (corner, { 16, 16 }, { 222, 146 });
    EXPECT_EQ (editor->getLocalBounds(), Area (1030, 646));
    // The processor may learn the new size later than the window takes it, hence the wait.
    EXPECT_TRUE (loop.runUntil ([&] { return processor.getWindowSize().width == 1030; }));

    MarvolenAudioProcessor reloaded;
    EXPECT_EQ (MarvolenAudioProcessorEditor (reloaded).getLocalBounds(), Area (1030, 646));

    drag (corner, { 20, 20 }, { -900, -600 });
    EXPECT_EQ (editor->getLocalBounds(), Area (412, 258));

    choose (MenuCommand::resetWindowSize);
    editor.reset();
    EXPECT_EQ (widthInNewInstance(), 824);
}

TEST_F (EditorWindow, AWildStoredSizeIsLimitedButNotWrittenBack)
{
    processor.setWindowSize (2000000000, 2000000000);
    reopenEditor();
    // The limits are half and ten times the default width of 824. The expected heights fit width *
    // 646 / 1030 cut to whole pixels: 8240 gives 5168, 824 gives 516.8 and so 516, and 412 gives
    // 258.4 and so 258.
    EXPECT_EQ (editor->getLocalBounds(), Area (8240, 5168));

    processor.setWindowSize (3, -7);
    reopenEditor();
    EXPECT_EQ (editor->getLocalBounds(), Area (412, 258));

    editor.reset();
    // The raw 3 is still stored, although the editor was shown 412 wide.
    EXPECT_EQ (widthInNewInstance(), 3);
}

TEST_F (EditorWindow, UndoRedoCompareAndCopyWork)
{
    const auto wet = "output_wet"_id;
    setPlainValue (wet, 0.25f);
    click ("undo");
    EXPECT_EQ (plainValue (wet), 0.8f);
    click ("redo");
    EXPECT_EQ (plainValue (wet), 0.25f);

    // The other snapshot still holds the default, 0.8, because the edit went only to the one in
    // use.
    click ("comparebutton");
    EXPECT_EQ (plainValue (wet), 0.8f);
    EXPECT_EQ (copyText(), "B > A");
    click ("comparebutton");
    EXPECT_EQ (plainValue (wet), 0.25f);

    // Copies the first snapshot over the second, so the switch that follows no longer changes the
    // value.
    click ("snapshot_copypaste");
    click ("comparebutton");
    EXPECT_EQ (plainValue (wet), 0.25f);
}

TEST_F (EditorWindow, CompareFollowsTheIndexAndIgnoresAClickDuringALoad)
{
    processor.setSnapshotIndex (1);
    settle();
    EXPECT_EQ (copyText(), "B > A");

    processor.readStateFromXml (nullptr);
    click ("comparebutton");

    // On a very busy machine the load's pause may be over before the click.
    if (processor.isStateLoading())
    {
        // A click that got through would have gone back to the other snapshot. The button is
        // checked as well, since it could flip its own look while the index stays.
        EXPECT_EQ (processor.getSnapshotIndex(), 1);
        EXPECT_TRUE (find<juce::Button> ("comparebutton").getToggleState());
    }
}

TEST_F (EditorWindow, LinksAndAboutGoThroughTheDialogs)
{
    for (const auto command :
         { MenuCommand::homePage, MenuCommand::manualPage, MenuCommand::bugReport, MenuCommand::about })
        choose (command);

    // Three commands open an address, in the order chosen; about adds none and shows a message
    // instead.
    EXPECT_EQ (dialogs->opened.joinIntoString (" "),
               "https://kestova.example/ https://kestova.example/marvolen/manual https://kestova.example/contact");
    EXPECT_TRUE (dialogs->messages[0].contains ("Marvolen") && dialogs->messages[0].contains ("Kestova"));
}

TEST_F (EditorWindow, TheDefaultLookStaysUntilTheLastEditorCloses)
{
    // The default look is shared by the whole process, so one editor must not remove it while
    // another is open.
    const auto isOurs = []
    { return dynamic_cast<Marvolen_CLAF_Main*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr; };

    MarvolenAudioProcessor other;
    auto otherEditor = std::make_unique<MarvolenAudioProcessorEditor> (other);
    editor.reset();
    EXPECT_TRUE (isOurs());
    otherEditor.reset();
    EXPECT_FALSE (isOurs());
}

TEST_F (EditorWindow, NoMenuChooserOrAlertOutlivesIt)
{
    const auto numWindows = [] { return juce::Desktop::getInstance().getNumComponents(); };

    for (const auto command :
         { MenuCommand {}, MenuCommand::about, MenuCommand::saveAs, MenuCommand::selectPresetFolder })
    {
        // The new editor is built before the assignment destroys the previous one, so in the first
        // round it briefly coexists with the fixture's.
        editor = std::make_unique<MarvolenAudioProcessorEditor> (processor);
        editor->setVisible (true);

        // The empty command stands for choosing nothing: the menu is opened and left open.
        if (command == MenuCommand {})
            press (find ("menu"));
        else
            choose (command);

        // The choosers may be programs of their own.
        EXPECT_TRUE (numWindows() > 0 || command == MenuCommand::saveAs || command == MenuCommand::selectPresetFolder);

        editor.reset();
        // Counted before settle(), so the windows must be gone as soon as the editor is, not after
        // some later message.
        EXPECT_EQ (numWindows(), 0) << static_cast<int> (command);
        settle();
    }
}
} // namespace
} // namespace marvolen::test
