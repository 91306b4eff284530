#pragma once

#include "gui/lookandfeel/GuiCommon.h"
#include "gui/lookandfeel/controls/Toggle.h"

namespace marvolen
{
/** One button for each value of a choice parameter, whose ID is the component ID; the current value's is on.

    Button n, which is also child n, stands for value n. A derived class gives them their places.
*/
class ChoiceButtons : public Marvolen_GuiCommon
{
public:
    ChoiceButtons (const ParameterTree& tree, ParamId id, const juce::StringArray& captions, const ButtonStyle& style);

    int getNumChoices() const { return buttons.size(); }
    juce::TextButton& getButton (int value) const { return *buttons[value]; }

protected:
    /** Rows of equal cells, filled from the left, of which this is the first. */
    void layOutGrid (juce::Rectangle<int> firstCell, int columns);

    /** Joins each button to its neighbours in a single row. */
    void connectAsRow();

private:
    void show (int value);

    juce::OwnedArray<juce::TextButton> buttons;
    juce::ParameterAttachment attachment;
};
} // namespace marvolen
