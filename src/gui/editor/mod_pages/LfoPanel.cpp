/*
 * Edits one LFO's parameters and keeps the picture of its wave in step with them. The wave
 * buttons, knobs and sync button are bound to the tree, and the watcher passes changes of wave and
 * sync on to the display and the rate knob. The phase and output values reach the display
 * directly, without passing through the tree.
 */
#include "gui/editor/mod_pages/LfoPanel.h"

namespace marvolen
{
// The watcher is declared last, so it is destroyed before the rate knob and the display that its
// callback uses.
LfoPanel::LfoPanel (const ParameterTree& tree, const juce::Value& phase, const juce::Value& output, int slotIndex)
    : ModPage (tree), slot (slotIndex != 0), waveButtons (tree, slotIndex),
      rateKnob (makeKnob ("mod_lfo#_rate"_ids[slot], "Rate", DisplayType::lfoRate)),
      phaseKnob (makeKnob ("mod_lfo#_phase"_ids[slot], "Phase", DisplayType::lfoPhase)),
      syncButton (
          tree, "mod_lfo#_ratesync"_ids[slot], "Sync",
          { looks->flatButton,
            { displayBackgroundColour, panelBackgroundColour, delayButtonOnColour, juce::Colour (0xFF575757) } }),
      watcher (tree, { "mod_lfo#_wave"_ids[slot], "mod_lfo#_ratesync"_ids[slot] },
               [this]
               {
                   // this->tree names the member, because the constructor's parameter of the same
                   // name hides it and is not captured.
                   waveDisplay.setWaveform (choiceOf (this->tree, "mod_lfo#_wave"_ids[slot]));
                   rateKnob.setSync (isSwitchedOn (this->tree, "mod_lfo#_ratesync"_ids[slot]));
               })
{
    setSliderVelocityParameters (rateKnob);
    waveDisplay.attachPhaseValue (phase);
    waveDisplay.attachRandomValue (output);
    addAllTo (*this, waveButtons, rateKnob, phaseKnob, syncButton, waveDisplay);
}

void LfoPanel::randomizeOrReset (const juce::String& command)
{
    rollOrReset ({ "mod_lfo#_wave"_ids[slot], "mod_lfo#_ratesync"_ids[slot], "mod_lfo#_rate"_ids[slot],
                   "mod_lfo#_phase"_ids[slot] },
                 command);
}

void LfoPanel::resized()
{
    const int side = scaledWidth (0.03f);
    const int top = scaledHeight (0.11f);
    // The limits keep the width from going negative on a tiny page. At a width of 1000 the buttons
    // get about 940 - 710 = 230.
    const int buttonsWidth = std::max (0, getWidth() - 2 * side);
    waveButtons.setBounds (side, top, buttonsWidth - std::min (buttonsWidth, scaledWidth (0.71f)),
                           std::max (0, getHeight() - 2 * top));

    const auto rate = knobBounds (scaledWidth (0.315f), scaledHeight (0.1f), scaledWidth (0.17f));
    rateKnob.setBounds (rate);
    phaseKnob.setBounds (rate.withX (rate.getRight() + scaledWidth (0.043f)));
    // Keeps the rate knob's left edge and width, so the button sits right below the knob it
    // affects.
    syncButton.setBounds (
        rate.withY (rate.getBottom() + scaledHeight (0.04f)).withHeight (truncated (0.26f, rate.getHeight())));
    waveDisplay.setBounds (displayArea (phaseKnob.getRight() + scaledWidth (0.047f)));
}
} // namespace marvolen
