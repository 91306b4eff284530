#pragma once

#include "core/PluginProcessor.h"
#include "gui/lookandfeel/GuiCommon.h"

namespace marvolen
{
/** The titles and command buttons on the top strip. It spans the window, from its top edge to the strip's foot.

    It only shows the preset name and the active snapshot; the listener acts on each click, by component ID.
*/
class TopBar final : public Marvolen_GuiCommon, private juce::Value::Listener
{
public:
    TopBar (MarvolenAudioProcessor& processor, juce::Button::Listener& commands);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void valueChanged (juce::Value&) override { refresh(); }
    void refresh();
    juce::Rectangle<int> getStrip() const;

    juce::TextButton versionLabel, menuButton { "Menu" }, presetButton;
    juce::TextButton previousPresetButton { "<" }, nextPresetButton { ">" };
    juce::TextButton undoButton { "Undo" }, redoButton { "Redo" }, compareButton, copyButton;
    juce::Value presetNameValue, snapshotIndexValue;
};
} // namespace marvolen
