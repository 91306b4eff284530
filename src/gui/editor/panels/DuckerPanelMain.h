/*
 * Declares the ducker panel, whose knobs are built by default member initialisers that call a
 * member function, so the order of the members matters.
 */
#pragma once

#include "core/PluginProcessor.h"
#include "gui/editor/panels/LockButton.h"
#include "gui/lookandfeel/controls/Knob.h"

namespace marvolen
{
/** The ducker's switch, key signal, sensitivity, attack and release, and its lock. */
class Marvolen_DuckerPanelMain final : public Marvolen_GuiCommon
{
public:
    explicit Marvolen_DuckerPanelMain (MarvolenAudioProcessor& processor);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    Knob makeKnob (ParamId id, const juce::String& caption, DisplayType displayType) const;

    // Has to stay above the knobs, because makeKnob reads it while they are being initialised. It
    // is a reference, so the tree must outlive the panel.
    const ParameterTree& tree;

    Toggle onOffButton, sourceButton;
    juce::Label sourceLabel { {}, "Source Signal >> " };
    Knob sensSlider = makeKnob ("ducker_sens"_id, "Sens", DisplayType::duckerSensitivity);
    Knob attackSlider = makeKnob ("ducker_attack"_id, "Attack", DisplayType::duckerAttack);
    Knob releaseSlider = makeKnob ("ducker_release"_id, "Release", DisplayType::duckerRelease);
    LockButton duckLockButton;
    // Written by resized and read by paint.
    juce::Rectangle<int> titleArea;
};
} // namespace marvolen
