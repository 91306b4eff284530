#pragma once

#include "gui/lookandfeel/controls/Knob.h"
#include "params/FxType.h"

namespace marvolen
{
/** What a slot's knob stands for in an effect, as its pop-up words it; empty for a knob that the effect does not use.
    With sync, an echo's time reads as the note value that the effect plays. */
juce::String fxKnobText (FxType effectType, int knobIndex, bool sync, double knob);

/** A knob of an effect slot, from 0 to 1, whose pop-up shows what it stands for in the slot's current effect. */
class Marvolen_FxSlotPopupSlider final : public Knob
{
public:
    /** knobIndex says which of the slot's five knobs this is, from 0. */
    Marvolen_FxSlotPopupSlider (const ParameterTree& tree, ParamId id, int knobIndex, const KnobStyle& style);

    void setEffectType (FxType type) { effectType = type; }
    void setSync (bool isSynced) { sync = isSynced; }

    juce::String getTextFromValue (double knob) override { return fxKnobText (effectType, knobIndex, sync, knob); }

private:
    const int knobIndex;
    FxType effectType = FxType::none;
    bool sync = false;
};
} // namespace marvolen
