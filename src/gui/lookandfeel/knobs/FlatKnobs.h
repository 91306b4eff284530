#pragma once

#include "gui/lookandfeel/knobs/KnobLook.h"

namespace marvolen
{
/** The delay pages' knob, all in shades of the track colour: a rounded stroke around a translucent disc. */
class Marvolen_DelayPanelFlatKnobUni final : public KnobLook
{
    void drawKnob (juce::Graphics& g, const PaintedKnob& knob) const override;
};

/** The same with a stroke that grows from twelve o'clock to either side. */
class Marvolen_DelayPanelFlatKnobBi final : public KnobLook
{
    void drawKnob (juce::Graphics& g, const PaintedKnob& knob) const override;
};

/** A bare thick ring under a caption. */
class Marvolen_CLAF_FlatKnob_Uni final : public KnobLook
{
    void drawKnob (juce::Graphics& g, const PaintedKnob& knob) const override;
};
} // namespace marvolen
