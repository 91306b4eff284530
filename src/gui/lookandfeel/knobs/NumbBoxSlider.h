#pragma once

#include "gui/lookandfeel/knobs/KnobLook.h"

namespace marvolen
{
/** A rotary slider from 0 to 1 shown as a bar behind its name and value. */
class ZuCLAF_NumbBoxSlider final : public KnobLook
{
    void drawKnob (juce::Graphics& g, const PaintedKnob& knob) const override;
};
} // namespace marvolen
