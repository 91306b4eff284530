/*
 * Paints a bipolar amount in layers: hover brackets, the two halves of the ring, the value arc
 * over them and the name in the middle.
 */
#include "gui/lookandfeel/knobs/ModKnob.h"

#include "gui/lookandfeel/Drawing.h"
#include "gui/lookandfeel/knobs/KnobParts.h"

namespace marvolen
{
void Marvolen_CLAF_ModKnob_Bi::drawKnob (juce::Graphics& g, const PaintedKnob& knob) const
{
    constexpr float ringInside = 0.74f;
    // The margin of 2 pixels would turn the radius negative in a tiny area, hence the floor at 0.
    // An area of 41 by 50 gives 20 - 2 = 18.
    const int radius = std::max (0, std::min (knob.area.getWidth(), knob.area.getHeight()) / 2 - 2);
    const Circle ring { knob.area.toFloat().getCentre(), static_cast<float> (radius) };
    const float angle = knob.angleFromTop();

    drawHoverBrackets (g, knob, knob.hoverColour().brighter (0.3f), 0.18f, 0.07f);
    fillShape (g, ring.mirroredSegments (1.05f * halfTurn, 1.95f * halfTurn, ringInside), knob.ringColour());

    // The arc starts 0.1 radians off the top, on the side the value lies. At the centre the angle
    // is 0 and this would still fill a sliver, so it is skipped.
    if (! knob.isCentred())
        fillShape (g, ring.segment (std::copysign (0.1f, angle), angle, ringInside),
                   knob.trackColour().withAlpha (0.77f));

    const auto nameArea = knob.slider.getLocalBounds().reduced (truncated (0.3f, knob.area.getWidth()));
    g.setFont (makeFont (typefaces::bold, truncated (0.95f, nameArea.getHeight())));
    g.setColour (knob.isHovered() ? knob.trackColour() : knob.textColour().darker (0.6f));
    drawFittedLine (g, knob.slider.getName(), nameArea);
}
} // namespace marvolen
