#pragma once

#include "gui/editor/GuiMain.h"
#include "gui/editor/MainMenuHandler.h"
#include "gui/editor/PresetWorkflow.h"

namespace marvolen
{
/** The plug-in's window: it keeps its size, and carries out what the command buttons and the menus ask for. */
class MarvolenAudioProcessorEditor final : public juce::AudioProcessorEditor, private juce::Button::Listener
{
public:
    /** Without dialogs of the caller's, it uses the desktop's. */
    explicit MarvolenAudioProcessorEditor (MarvolenAudioProcessor& processorToUse,
                                           std::unique_ptr<Dialogs> dialogsToUse = nullptr);
    ~MarvolenAudioProcessorEditor() override;

    /** Closes every window that the editor has opened beside its own. The host's close calls this first: JUCE keeps
        an editor for as long as a dialog is open, and it would go on painting into a window that the host destroys. */
    void closeDialogs() { dialogs->closeAll(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void buttonClicked (juce::Button* button) override;
    void handleMenuResult (int id);
    void showPresetMenu (juce::Button& target);
    void stepPreset (bool forward);
    void switchSnapshot();

    void restoreWindowSize();
    void storeWindowSize();

    MarvolenAudioProcessor& plugin;
    SharedLooks looks;
    const std::unique_ptr<Dialogs> dialogs;

    PresetList presets;
    PresetWorkflow workflow { plugin, *dialogs };
    ZuMainMenuHandler menus { *this, [this] (int id) { handleMenuResult (id); } };

    Marvolen_GuiMain guiMain { plugin, *this };
    juce::ComponentBoundsConstrainer sizeConstrainer;
    juce::ResizableCornerComponent resizeCorner { this, &sizeConstrainer };
    CallbackTimer storeSizeTimer { [this] { storeWindowSize(); } };
};
} // namespace marvolen
