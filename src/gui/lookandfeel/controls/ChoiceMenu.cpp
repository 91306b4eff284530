/*
 * Ties a combo box to a parameter by item index, with user choices and arrow steps both passing
 * through pick.
 */
#include "gui/lookandfeel/controls/ChoiceMenu.h"

#include "gui/lookandfeel/Palette.h"

namespace marvolen
{
ChoiceMenu::ChoiceMenu (const ParameterTree& tree, ParamId id, const juce::StringArray& items, juce::LookAndFeel& look,
                        juce::Colour background)
    : attachment (parameterOf (tree, id),
                  [this] (float value) { setSelectedItemIndex (juce::roundToInt (value), juce::dontSendNotification); })
{
    setComponentID (parameterOf (tree, id).paramID);
    setLookAndFeel (&look);
    setColour (backgroundColourId, background);
    setColour (textColourId, delayButtonOnColour);
    setColour (arrowColourId, juce::Colour (0xFF757575));
    // IDs start at 1 because JUCE reserves 0 for no selection.
    addItemList (items, 1);

    onChange = [this] { pick (getSelectedItemIndex()); };
    attachment.sendInitialUpdate();
}

void ChoiceMenu::pick (int index)
{
    // An index of -1, which means that nothing is selected, ends here.
    if (! juce::isPositiveAndBelow (index, getNumItems()))
        return;

    if (onUserPick)
        onUserPick (index);
    else
        attachment.setValueAsCompleteGesture (static_cast<float> (index));
}

void ChoiceMenu::stepBy (int offset, int cycleLength)
{
    const int length = cycleLength > 0 ? cycleLength : getNumItems();

    if (length == 0)
        return;

    // With a cycle of 3, item 2 steps on to 3 % 3 = 0 and item 0 steps back to 2. Of 5 items, item
    // 4 steps back to 3 but forward to 5 % 3 = 2.
    const int index = getSelectedItemIndex() + offset;
    pick (index < 0 ? length - 1 : (offset > 0 ? index % length : index));
}
} // namespace marvolen
