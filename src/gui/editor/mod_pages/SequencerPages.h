#pragma once

#include "gui/editor/mod_pages/ModPage.h"
#include "gui/lookandfeel/controls/ChoiceMenu.h"
#include "gui/lookandfeel/widgets/ModulatorButtons.h"
#include "gui/lookandfeel/widgets/StepRows.h"

// The pages of the two sequencers. The direction buttons and the menus lie at the same place on both.
namespace marvolen
{
/** Sixteen steps above the direction buttons and the menus of step length and sequence length. */
class SequencerPage : public ModPage
{
public:
    /** Touches the sixteen steps alone. */
    void randomizeOrReset (const juce::String& command) override { steps->randomizeOrReset (command); }

    void resized() override;

protected:
    SequencerPage (const ParameterTree& tree, std::unique_ptr<MultiSlider_MouseCover> stepRow, int slotIndex,
                   bool isStepSequencer);

    /** Fills the area above the direction buttons. */
    virtual void placeSteps (juce::Rectangle<int> area) { steps->setBounds (area); }

private:
    std::unique_ptr<MultiSlider_MouseCover> steps;
    StepSeq_DirButton directionButtons;
    ChoiceMenu speedMenu, sizeMenu;
};

class StepSeqPanel final : public SequencerPage
{
public:
    StepSeqPanel (const ParameterTree& tree, const juce::Value& playingStep, int slotIndex);
};

/** With the output values of the cells that are on and off. */
class GridSeqPanel final : public SequencerPage
{
public:
    GridSeqPanel (const ParameterTree& tree, const juce::Value& playingStep, int slotIndex);

private:
    void placeSteps (juce::Rectangle<int> area) override;

    NumberBox onValueKnob, offValueKnob;
};
} // namespace marvolen
