/*
 * Declares the output panel, most of whose controls are set up by default member initialisers that
 * read the tree and styles declared above them.
 */
#pragma once

#include "core/PluginProcessor.h"
#include "gui/editor/panels/LevelMeterUnit.h"
#include "gui/editor/panels/LockButton.h"
#include "gui/editor/panels/RandomizerPanel.h"
#include "gui/lookandfeel/controls/Knob.h"

namespace marvolen
{
/** Dry and wet levels, limiter, bypass and meter; or, in their place, the randomizer page. */
class Marvolen_OutputPanel final : public Marvolen_GuiCommon
{
public:
    // The listener is passed on to the randomizer page, whose buttons report to it, so it has to
    // outlive any click on them.
    Marvolen_OutputPanel (MarvolenAudioProcessor& processor, juce::Button::Listener& commands);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void showRandomizer (bool isShown);
    juce::Rectangle<int> getTitleArea() const;
    void placeKnobs();
    void placeSwitchesAndMeter();

    // This and the two styles below must stay ahead of the controls, since members are initialised
    // in the order of declaration. The tree is held by reference and must outlive the panel.
    const ParameterTree& tree;
    const KnobStyle knobStyle { looks->paramKnobUni, { .track = brightKnobTrackColour } };
    const ButtonColours switchColours { displayBackgroundColour, panelBackgroundColour, juce::Colour (0xFF35E3C1),
                                        juce::Colour (0xFF575757) };

    Knob drySlider { tree, "output_dry"_id, "Dry", knobStyle, DisplayType::percent };
    // The last argument is the double-click value, in the same position as in the ducker's
    // makeKnob; the dry knob leaves it at its default.
    Knob wetSlider { tree, "output_wet"_id, "Wet", knobStyle, DisplayType::percent, 0.5f };
    ModAmountPair dryAmounts { tree, "output_drymod#"_ids }, wetAmounts { tree, "output_wetmod#"_ids };
    Toggle limitButton { tree, "output_limit"_id, "Limit", { looks->flatButton, switchColours } };
    Toggle bypassButton { tree, "output_bypass"_id, "Bypass", { looks->flatButton, switchColours } };
    LockButton outLockButton;
    ZuLevelMeterUnit levelMeter;

    juce::TextButton randomizerButton { "RANDOMIZER" };
    // Hidden at first, and shown in place of the level controls while randomizerButton is on.
    Marvolen_RandomizerPanel randomizerPage;
};
} // namespace marvolen
