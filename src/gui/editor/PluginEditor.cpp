/*
 * Ties the window to the processor: button clicks and menu choices arrive here and are passed on
 * to the plug-in, the preset workflow or the dialogs. Buttons are told apart by component id, menu
 * items by number. The window's size is read from the processor at the start and written back once
 * resizing has paused. The preset list is shared by the menu and the step buttons, and both rescan
 * the folder before using it.
 */
#include "gui/editor/PluginEditor.h"

#include "gui/editor/DesktopDialogs.h"
#include "gui/editor/Product.h"

namespace marvolen
{
namespace
{
// Both follow 1030 by 646: eight times that is 8240 by 5168, and two fifths is 412 by 258.4, cut
// to 258.
constexpr WindowSize smallestWindow { 412, 258 }, largestWindow { 8240, 5168 };
constexpr float aspectRatio = 1030.0f / 646.0f;
constexpr float cornerRatio = 0.0222f; // of the width
constexpr int storeSizeDelayMs = 500;

juce::String aboutText()
{
    return juce::String (product::name) + " " + product::version + "\nby " + product::maker;
}
} // namespace

MarvolenAudioProcessorEditor::MarvolenAudioProcessorEditor (MarvolenAudioProcessor& processorToUse,
                                                            std::unique_ptr<Dialogs> dialogsToUse)
    : AudioProcessorEditor (processorToUse), plugin (processorToUse),
      dialogs (dialogsToUse != nullptr ? std::move (dialogsToUse) : std::make_unique<DesktopDialogs> (*this))
{
    addAndMakeVisible (guiMain);
    // Added after guiMain, which fills the window and would otherwise lie over the corner and take
    // its clicks.
    addAndMakeVisible (resizeCorner);
    setOpaque (true);
    setBufferedToImage (true);

    // Only the resize corner is given this constrainer. A size set from code is not limited by it,
    // which is why restoreWindowSize clamps for itself.
    sizeConstrainer.setSizeLimits (smallestWindow.width, smallestWindow.height, largestWindow.width,
                                   largestWindow.height);
    sizeConstrainer.setFixedAspectRatio (aspectRatio);
    restoreWindowSize();
}

MarvolenAudioProcessorEditor::~MarvolenAudioProcessorEditor()
{
    // While everything is still whole: Windows delivers messages until its chooser has closed.
    closeDialogs();

    // A running timer means that the last change of size has not been stored yet.
    if (storeSizeTimer.isTimerRunning())
        storeWindowSize();
}

void MarvolenAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFFE0E0DB));
}

void MarvolenAudioProcessorEditor::resized()
{
    const int side = rounded (cornerRatio, getWidth());

    guiMain.setBounds (getLocalBounds());
    resizeCorner.setBounds (getWidth() - side, getHeight() - side, side, side);
    // Each call restarts the countdown, so a drag is stored once, half a second after its last
    // step.
    storeSizeTimer.startTimer (storeSizeDelayMs);
}

void MarvolenAudioProcessorEditor::restoreWindowSize()
{
    const auto stored = plugin.getWindowSize();
    // A width of 0 or less counts as nothing stored.
    const auto size = stored.width > 0 ? stored : defaultWindowSize;

    setSize (std::clamp (size.width, smallestWindow.width, largestWindow.width),
             std::clamp (size.height, smallestWindow.height, largestWindow.height));
    // setSize may have started the timer through resized, but a size that was just restored needs
    // no storing.
    storeSizeTimer.stopTimer();
}

void MarvolenAudioProcessorEditor::storeWindowSize()
{
    // The timer repeats until stopped. Stopping it also tells the destructor that nothing is
    // pending.
    storeSizeTimer.stopTimer();
    plugin.setWindowSize (getWidth(), getHeight());
}

void MarvolenAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    // Whole ids are compared before the prefix. "rnd1" has no underscore, so it cannot be taken
    // for one of the "rnd1_" flags, whose full id is passed on with the toggle's state. An id that
    // matches nothing is ignored.
    const auto id = button->getComponentID();

    if (id == "undo")
        plugin.undo();
    else if (id == "redo")
        plugin.redo();
    else if (id == "comparebutton")
        switchSnapshot();
    else if (id == "snapshot_copypaste")
        plugin.copySnapshotToOther();
    else if (id == "menu")
        menus.showMainMenu (*button);
    else if (id == "preset")
        showPresetMenu (*button);
    else if (id == "preset_left" || id == "preset_right")
        stepPreset (id == "preset_right");
    else if (id == "rnd1" || id == "rst1")
        plugin.randomizeSections (id == "rst1");
    else if (id.startsWith ("rnd1_"))
        plugin.setRandomizerFlag (id, button->getToggleState());
}

void MarvolenAudioProcessorEditor::switchSnapshot()
{
    // 1 - index swaps 0 and 1. While a state is loading the click has no effect.
    if (! plugin.isStateLoading())
        plugin.switchSnapshot (1 - plugin.getSnapshotIndex());
}

void MarvolenAudioProcessorEditor::showPresetMenu (juce::Button& target)
{
    // Scanned before the menu is built, so that the item ids match the list in which
    // handleMenuResult looks them up.
    presets.scanPresetFolder (plugin.getPresetFolderPath());
    menus.showPresetMenu (target, presets);
}

void MarvolenAudioProcessorEditor::stepPreset (bool forward)
{
    // 0 means that there is no preset to step to, and the current one stays.
    if (const int id = presets.stepPreset (forward, plugin.getCurrentPresetPath(), plugin.getPresetFolderPath());
        id > 0)
        workflow.loadPreset (presets.getPresetFile (id));
}

void MarvolenAudioProcessorEditor::handleMenuResult (int id)
{
    // The enum's underlying type is int, so a preset's id converts as well, matches no case and
    // goes on below the switch. Each command returns from within it.
    switch (MenuCommand { id })
    {
        case MenuCommand::save: return workflow.savePreset();
        case MenuCommand::saveAs: return workflow.savePresetAs();
        case MenuCommand::initialize: return workflow.initialize();
        case MenuCommand::selectPresetFolder: return workflow.selectPresetFolder();
        case MenuCommand::openPresetFolder: return workflow.openPresetFolder();
        case MenuCommand::homePage: return dialogs->openInBrowser (juce::URL (product::homePage));
        case MenuCommand::manualPage: return dialogs->openInBrowser (juce::URL (product::manualPage));
        case MenuCommand::bugReport: return dialogs->openInBrowser (juce::URL (product::contactPage));
        case MenuCommand::about: return dialogs->showMessage (aboutText());
        // Goes through resized like a drag, so the default size is stored too.
        case MenuCommand::resetWindowSize: return setSize (defaultWindowSize.width, defaultWindowSize.height);
    }

    workflow.loadPreset (presets.getPresetFile (id));
    unfocusAllComponents(); // so that the keyboard goes back to the host
}
} // namespace marvolen
