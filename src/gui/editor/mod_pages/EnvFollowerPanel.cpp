/*
 * Binds three knobs and a level trace to one modulation slot and lays them out in a row.
 */
#include "gui/editor/mod_pages/EnvFollowerPanel.h"

namespace marvolen
{
// slotIndex != 0 becomes 0 or 1, which picks the slot's id from each pair.
EnvFollowerPanel::EnvFollowerPanel (const ParameterTree& tree, const juce::Value& level, int slotIndex)
    : ModPage (tree), slot (slotIndex != 0),
      attackKnob (makeKnob ("mod_env#_atk"_ids[slot], "Attack", DisplayType::followerAttack)),
      releaseKnob (makeKnob ("mod_env#_rel"_ids[slot], "Release", DisplayType::followerRelease)),
      gainKnob (makeKnob ("mod_env#_gain"_ids[slot], "Gain", DisplayType::followerGain, true))
{
    levelTrace.attachLevelValue (level);
    addAllTo (*this, attackKnob, releaseKnob, gainKnob, levelTrace);
}

// Covers the three knobs' parameters; the trace has none, as it only displays the level.
void EnvFollowerPanel::randomizeOrReset (const juce::String& command)
{
    rollOrReset ({ "mod_env#_gain"_ids[slot], "mod_env#_atk"_ids[slot], "mod_env#_rel"_ids[slot] }, command);
}

void EnvFollowerPanel::resized()
{
    // The other knobs are copies of the first, shifted by its width plus a gap. A width of 60 and
    // a gap of 18 put them 78 and 156 further right.
    const auto attack = knobBounds (scaledWidth (0.055f), scaledHeight (0.18f), scaledWidth (0.168f));
    const int step = attack.getWidth() + scaledWidth (0.05f);

    attackKnob.setBounds (attack);
    releaseKnob.setBounds (attack.translated (step, 0));
    gainKnob.setBounds (attack.translated (2 * step, 0));
    levelTrace.setBounds (displayArea (gainKnob.getRight() + scaledWidth (0.047f)));
}
} // namespace marvolen
