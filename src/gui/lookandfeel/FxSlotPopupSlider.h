#pragma once

#include "params/FxType.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace marvolen
{
/** A knob of an effect slot, from 0 to 1, whose pop-up shows what it stands for in the slot's current effect. */
class Marvolen_FxSlotPopupSlider : public juce::Slider
{
public:
    void setEffectType (FxType type) { effectType = type; }

    /** Which of the slot's five knobs this is, from 0. */
    void setKnobIndex (int index) { knobIndex = index; }

    /** While it is set, an echo's time reads as the note value that the effect plays. */
    void setSync (bool isSynced) { sync = isSynced; }

    /** Empty for a knob that the effect does not use. */
    juce::String getTextFromValue (double knob) override;

private:
    FxType effectType = FxType::none;
    int knobIndex = 0;
    bool sync = false;
};
} // namespace marvolen
