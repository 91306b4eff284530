#pragma once

#include "gui/lookandfeel/knobs/KnobLook.h"

namespace marvolen
{
/** A dark body with a pointer, in a ring whose value arc grows from the start of the travel. */
class Marvolen_CLAF_DelayPanelParamKnob_UniType final : public KnobLook
{
    void drawKnob (juce::Graphics& g, const PaintedKnob& knob) const override;
};

/** The same with a value arc that grows from twelve o'clock to either side. */
class Marvolen_CLAF_DelayPanelParamKnob_BiType final : public KnobLook
{
    void drawKnob (juce::Graphics& g, const PaintedKnob& knob) const override;
};

/** For a slider from 0 to 4: the body names a vowel in place of the pointer. */
class Marvolen_CLAF_VowelKnob final : public KnobLook
{
    void drawKnob (juce::Graphics& g, const PaintedKnob& knob) const override;
};
} // namespace marvolen
