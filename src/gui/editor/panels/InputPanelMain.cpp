/*
 * Ties four knobs and their modulation amounts to the input parameters and arranges them in a grid
 * of two by two. The constructor makes and adds the controls, and resized hands each knob, with
 * its own amounts, to place, which does the arithmetic for one cell.
 */
#include "gui/editor/panels/InputPanelMain.h"

namespace marvolen
{
Marvolen_InputPanelMain::Marvolen_InputPanelMain (const ParameterTree& tree)
    : driveKnob (tree, "input_drive"_id, "Gain", { looks->paramKnobUni }, DisplayType::inputDrive),
      levelKnob (tree, "input_level"_id, "Level", { looks->paramKnobUni }, DisplayType::level),
      lowCutKnob (tree, "input_hp"_id, "Lo Cut", { looks->paramKnobUni }, DisplayType::inputLowCut),
      highCutKnob (tree, "input_lp"_id, "Hi Cut", { looks->paramKnobUni }, DisplayType::inputHighCut),
      driveAmounts (tree, "input_drive_mod#"_ids), levelAmounts (tree, "input_level_mod#"_ids),
      lowCutAmounts (tree, "input_hp_mod#"_ids), highCutAmounts (tree, "input_lp_mod#"_ids)
{
    addAllTo (*this, driveKnob, levelKnob, lowCutKnob, highCutKnob);
    addAllTo (*this, driveAmounts, levelAmounts, lowCutAmounts, highCutAmounts);
}

void Marvolen_InputPanelMain::resized()
{
    // left and right are the centres of the columns, while top and bottom are the upper edges of
    // the rows.
    constexpr float left = 0.25f, right = 0.75f, top = 0.022f, bottom = 0.51f;

    place (driveKnob, driveAmounts, left, top);
    place (levelKnob, levelAmounts, right, top);
    place (lowCutKnob, lowCutAmounts, left, bottom);
    place (highCutKnob, highCutAmounts, right, bottom);
}

void Marvolen_InputPanelMain::place (Knob& knob, ModAmountPair& amounts, float centreRatio, float topRatio)
{
    // The knob is 35% of the panel wide, so a centre of 0.25 gives 7.5% to 42.5% and a centre of
    // 0.75 gives 57.5% to 92.5%.
    const int width = scaledWidth (0.35f);

    knob.setBounds (knobBounds (scaledWidth (centreRatio) - width / 2, scaledHeight (topRatio), width));
    // The amounts are positioned from the knob, so its bounds are set first.
    amounts.placeUnder (knob, scaledHeight (0.019f), 0.441f);
}
} // namespace marvolen
