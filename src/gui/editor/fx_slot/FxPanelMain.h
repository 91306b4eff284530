#pragma once

#include "gui/editor/fx_slot/FxFaces.h"
#include "gui/editor/panels/SlotPanel.h"
#include "gui/lookandfeel/FxSlotPopupSlider.h"
#include "gui/lookandfeel/controls/ChoiceMenu.h"
#include "gui/lookandfeel/controls/Toggle.h"

namespace marvolen
{
/** An effect slot: its switch, place before or after the delay, effect, and the knobs and switches of that effect.

    The face follows the slot's effect, whoever changes it. Only a user's pick of an effect, from the menu or by the
    arrows, also sets the effect's knobs and switches to where it starts, in the same undo step as the effect.
*/
class Marvolen_FxPanelMain final : public SlotPanel
{
public:
    Marvolen_FxPanelMain (const ParameterTree& tree, int slotIndex);

    void resized() override;

private:
    void pickEffect (int menuIndex);
    void showFace();

    Toggle& switchFor (FxSwitch fxSwitch);
    void placeUnderKnob (juce::Component& control, int knobIndex);

    const ParameterTree& tree;
    const ParamId typeId, firstKnobId, firstButtonId;

    std::array<Marvolen_FxSlotPopupSlider, numFxKnobs> knobs;
    Toggle prePostSwitch, onOffSwitch, functionSwitch, bandPassSwitch, plusMinusSwitch, plusMinusSwitch2;
    ChoiceMenu typeMenu;
    juce::TextButton stepLeftButton { "<" }, stepRightButton { ">" };

    ParameterWatcher faceWatcher;
};
} // namespace marvolen
