#pragma once

#include "core/Randomizer.h"
#include "gui/lookandfeel/GuiCommon.h"

namespace marvolen
{
/** Chooses what the randomizer may change; "R" rolls it and "C" resets it. The listener acts on every click. */
class Marvolen_RandomizerPanel final : public Marvolen_GuiCommon
{
public:
    Marvolen_RandomizerPanel (juce::Button::Listener& commands, const RandomizerFlags& flags);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Rectangle<int> getFrameArea() const;
    void placeSectionToggles (juce::Rectangle<int> leftHalf);
    void placeDetailToggles (juce::Rectangle<int> column);

    juce::TextButton randomizeButton { "R" }, resetButton { "C" };
    std::array<juce::ToggleButton, randomizerFlagKeys.size()> sectionToggles;
};
} // namespace marvolen
