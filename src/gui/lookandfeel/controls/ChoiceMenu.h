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

    /** Picks the item so many places on, round the first cycleLength items (all of them by default). With none
        chosen, a step forward picks the first and a step back the last of those. From an item beyond them, a step
        back picks the item above it and a step forward leads into the round. */
    void stepBy (int offset, int cycleLength = 0);

    /** If set, it takes the place of writing the parameter. Changes that arrive from outside never call it. */
    std::function<void (int index)> onUserPick;

private:
    juce::ParameterAttachment attachment;
};
} // namespace marvolen
