#pragma once

#include "gui/lookandfeel/knobs/KnobLook.h"

namespace marvolen
{
/** A modulation amount: a small split ring around the slider's name. */
class Marvolen_CLAF_ModKnob_Bi final : public KnobLook
{
    void drawKnob (juce::Graphics& g, const PaintedKnob& knob) const override;
};
} // namespace marvolen
