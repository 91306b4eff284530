#pragma once

#include "core/PluginProcessor.h"
#include "gui/editor/mod_pages/ModPage.h"
#include "gui/editor/panels/SlotPanel.h"
#include "gui/lookandfeel/controls/ChoiceMenu.h"
#include "gui/lookandfeel/controls/PageStack.h"

namespace marvolen
{
/** A modulation slot: its switch, generator type and smoothing in the title bar, over the page of its generator. */
class Marvolen_ModPanelMain final : public SlotPanel
{
public:
    /** Slot 0 or 1. */
    Marvolen_ModPanelMain (MarvolenAudioProcessor& processor, int slotIndex);

    void resized() override;

private:
    void randomizeOrReset (const juce::String& command);

    Toggle onOffButton;
    ChoiceMenu typeMenu;
    juce::TextButton leftButton { "<" }, rightButton { ">" }, randomButton { "R" }, resetButton { "C" };
    NumberBox smoothKnob;
    PageStack pages;
};
} // namespace marvolen
