#pragma once

#include "gui/lookandfeel/controls/ParameterWatcher.h"

namespace marvolen
{
/** A menu whose item n stands for value n of a parameter, whose ID is its component ID.

    JUCE's own attachment spreads the items over the whole range, which goes wrong where values are left over.
    Here a value without an item selects none.
*/
class ChoiceMenu : public juce::ComboBox
{
public:
    ChoiceMenu (const ParameterTree& tree, ParamId id, const juce::StringArray& items, juce::LookAndFeel& look,
                juce::Colour background);

    /** Acts as the user's choice of that item: for arrow buttons. */
    void pick (int index);

    /** Picks the item so many places on, round from the last to the first. With none chosen, a step forward picks
        the first and a step back the last. */
    void stepBy (int offset);

    /** If set, it takes the place of writing the parameter. Changes that arrive from outside never call it. */
    std::function<void (int index)> onUserPick;

private:
    juce::ParameterAttachment attachment;
};
} // namespace marvolen
