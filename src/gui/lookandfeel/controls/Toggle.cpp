/*
 * Gives text buttons a shared look and colours, and binds a switch to its parameter.
 */
#include "gui/lookandfeel/controls/Toggle.h"

namespace marvolen
{
void ButtonStyle::applyTo (juce::TextButton& button) const
{
    // JUCE keeps only the pointer, so the look must outlive the button.
    button.setLookAndFeel (&look);
    button.setColour (juce::TextButton::buttonOnColourId, colours.on);
    button.setColour (juce::TextButton::buttonColourId, colours.off);
    button.setColour (juce::TextButton::textColourOnId, colours.textOn);
    button.setColour (juce::TextButton::textColourOffId, colours.textOff);
}

Toggle::Toggle (const ParameterTree& tree, ParamId id, const juce::String& caption, const ButtonStyle& style,
                int connectedEdges)
    : attachment (parameterOf (tree, id), *this)
{
    setComponentID (parameterOf (tree, id).paramID);
    setButtonText (caption);
    // The attachment writes the button's toggle state on a click, so the click has to change that
    // state.
    setClickingTogglesState (true);
    setConnectedEdges (connectedEdges);
    style.applyTo (*this);
}
} // namespace marvolen
