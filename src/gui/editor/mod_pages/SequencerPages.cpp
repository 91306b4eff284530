/*
 * Builds the pages of the step and grid sequencers on one shared base. Each derived page creates
 * its own kind of step row and hands it to SequencerPage, which owns it and adds the direction
 * buttons and menus. resized works out the area for the steps and passes it to the virtual
 * placeSteps, where the grid page takes a strip off the top for its two value boxes.
 */
#include "gui/editor/mod_pages/SequencerPages.h"

namespace marvolen
{
namespace
{
/** From the shortest step to the longest. */
const juce::StringArray speedItems { "1/128", "1/64", "1/32T", "1/64D", "1/32", "1/16T", "1/32D",
                                     "1/16",  "1/8T", "1/16D", "1/8",   "1/4T", "1/8D",  "1/4",
                                     "1/2T",  "1/4D", "1/2",   "1/1T",  "1/2D", "1/1" };

/** Value n plays n + 2 steps. */
juce::StringArray sizeItems()
{
    // The loop starts at 2, so index 0 reads "Size 2", and with sixteen steps the last index, 14,
    // reads "Size 16".
    juce::StringArray items;

    for (int steps = 2; steps <= MultiSlider_MouseCover::numSteps; ++steps)
        items.add ("Size " + juce::String (steps));

    return items;
}
} // namespace

// stepRow must not be null, as it is dereferenced here and on each layout. isStepSequencer chooses
// between the two sequencers' parameter ids.
SequencerPage::SequencerPage (const ParameterTree& tree, std::unique_ptr<MultiSlider_MouseCover> stepRow, int slotIndex,
                              bool isStepSequencer)
    : ModPage (tree), steps (std::move (stepRow)), directionButtons (tree, slotIndex, isStepSequencer),
      speedMenu (tree, (isStepSequencer ? "mod_stepseq#_spd"_ids : "mod_gridseq#_spd"_ids)[slotIndex != 0], speedItems,
                 looks->flatMenu2, displayBackgroundColour),
      sizeMenu (tree, (isStepSequencer ? "mod_stepseq#_size"_ids : "mod_gridseq#_size"_ids)[slotIndex != 0],
                sizeItems(), looks->flatMenu2, displayBackgroundColour)
{
    addAllTo (*this, *steps, directionButtons, speedMenu, sizeMenu);
}

void SequencerPage::resized()
{
    const int margin = scaledWidth (0.02f);
    const juce::Rectangle stepArea (margin, scaledHeight (0.09f), std::max (0, getWidth() - 2 * margin),
                                    scaledHeight (0.63f));
    // Runs the derived page's version, if it has one; the foot below is laid out from stepArea and
    // so is the same on both pages.
    placeSteps (stepArea);

    const int footBottom = scaledHeight (0.96f);
    // Capped at footBottom so that rounding or the minimum gap cannot turn the foot upside down.
    const int footTop = std::min (stepArea.getBottom() + std::max (1, scaledHeight (0.032f)), footBottom);
    const int footRight = scaledWidth (0.51f);
    const auto foot =
        juce::Rectangle<int>::leftTopRightBottom (std::min (margin, footRight), footTop, footRight, footBottom);
    directionButtons.setBounds (foot);

    const int menuHeight = truncated (0.8f, foot.getHeight());
    // Centres the menus on the direction buttons: a foot 30 high gives menus 24 high that start 12
    // above its middle.
    const juce::Rectangle speed (foot.getRight() + std::max (1, scaledWidth (0.035f)),
                                 foot.getCentreY() - menuHeight / 2, scaledWidth (0.2f), menuHeight);
    speedMenu.setBounds (speed);
    sizeMenu.setBounds (speed.withX (speed.getRight() + std::max (1, scaledWidth (0.025f))));
}

StepSeqPanel::StepSeqPanel (const ParameterTree& tree, const juce::Value& playingStep, int slotIndex)
    : SequencerPage (tree, std::make_unique<StepSeq_MultiSlider> (tree, playingStep, slotIndex), slotIndex, true)
{
}

GridSeqPanel::GridSeqPanel (const ParameterTree& tree, const juce::Value& playingStep, int slotIndex)
    : SequencerPage (tree, std::make_unique<GridSeq_GridButton> (tree, playingStep, slotIndex), slotIndex, false),
      onValueKnob (tree, "mod_gridseq#_onval"_ids[slotIndex != 0], "On Value ", *looks, displayBackgroundColour),
      offValueKnob (tree, "mod_gridseq#_offval"_ids[slotIndex != 0], "Off Value ", *looks, displayBackgroundColour)
{
    addAllTo (*this, onValueKnob, offValueKnob);
}

// The two boxes take 46.3 percent of the width each, aligned to the left and right edges, which
// leaves about 7 percent between them.
void GridSeqPanel::placeSteps (juce::Rectangle<int> area)
{
    const auto knob = area.withSize (truncated (0.463f, area.getWidth()), scaledHeight (0.18f));
    onValueKnob.setBounds (knob);
    offValueKnob.setBounds (knob.withRightX (area.getRight()));

    // The trim is limited to the area's height, so on a very low page the row shrinks to nothing
    // but does not slip below the area.
    SequencerPage::placeSteps (area.withTrimmedTop (std::min (area.getHeight(), scaledHeight (0.24f))));
}
} // namespace marvolen
