/*
 * Builds a row or grid of buttons that edit one choice parameter and light the one for its current
 * value. Clicks go out through the attachment, and changes come back through it to show.
 */
#include "gui/lookandfeel/controls/ChoiceButtons.h"

namespace marvolen
{
ChoiceButtons::ChoiceButtons (const ParameterTree& tree, ParamId id, const juce::StringArray& captions,
                              const ButtonStyle& style)
    : attachment (parameterOf (tree, id), [this] (float value) { show (juce::roundToInt (value)); })
{
    setComponentID (parameterOf (tree, id).paramID);

    // A click only edits the parameter. The lights follow the parameter, so they cannot disagree with it.
    for (int value = 0; value < captions.size(); ++value)
    {
        auto& button = *buttons.add (std::make_unique<juce::TextButton> (captions[value]));
        style.applyTo (button);
        button.setToggleable (true);
        button.onClick = [this, value] { attachment.setValueAsCompleteGesture (static_cast<float> (value)); };
        addAndMakeVisible (button);
    }

    // This has to follow the loop, as show can light only buttons that exist.
    attachment.sendInitialUpdate();
}

void ChoiceButtons::layOutGrid (juce::Rectangle<int> firstCell, int columns)
{
    // With 3 columns and cells of 40 by 20, button 5 lands in column 2 of row 1, shifted by 80 and
    // 20. columns must not be zero.
    for (int index = 0; index < buttons.size(); ++index)
        buttons[index]->setBounds (
            firstCell.translated (index % columns * firstCell.getWidth(), index / columns * firstCell.getHeight()));
}

// A lone button is both first and last, so it gets no connected edge.
void ChoiceButtons::connectAsRow()
{
    for (auto* button : buttons)
        button->setConnectedEdges ((button == buttons.getFirst() ? 0 : juce::Button::ConnectedOnLeft)
                                   | (button == buttons.getLast() ? 0 : juce::Button::ConnectedOnRight));
}

// A notification would run onClick, also for the button going off, and write that button's value
// to the parameter.
void ChoiceButtons::show (int value)
{
    for (int index = 0; index < buttons.size(); ++index)
        buttons[index]->setToggleState (index == value, juce::dontSendNotification);
}
} // namespace marvolen
