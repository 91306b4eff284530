/*
 * Paints three flat knobs whose value shows as an arc along a track. The first two share drawFace
 * for everything that stays still and lay the value arc over it; the third fills two ring segments
 * instead. Angles are handled as multiples of halfTurn.
 */
#include "gui/lookandfeel/knobs/FlatKnobs.h"

#include "gui/lookandfeel/knobs/KnobParts.h"

namespace marvolen
{
namespace
{
/** The outline of a thick arc with round ends, just inside the dial. */
juce::Path roundedArc (const PaintedKnob& knob, float fromAngle, float toAngle)
{
    const auto [centre, radius] = dialOf (knob);
    // The stroke widens the centre line at 0.9 of the radius into a band 0.088 of the area's
    // width. It is returned as an outline to be filled, so that it can also serve as the track.
    const juce::PathStrokeType stroke (0.088f * knob.area.getWidth(), juce::PathStrokeType::curved,
                                       juce::PathStrokeType::rounded);

    juce::Path arc, outline;
    arc.addCentredArc (centre.x, centre.y, 0.9f * radius, 0.9f * radius, 0.0f, fromAngle, toAngle, true);
    stroke.createStrokedPath (outline, arc);
    return outline;
}

juce::Colour captionColour (const PaintedKnob& knob)
{
    return knob.isHovered() ? knob.trackColour() : knob.trackColour().withAlpha (0.5f);
}

/** All that does not move with the value. */
void drawFace (juce::Graphics& g, const PaintedKnob& knob, const juce::Path& track)
{
    const auto dial = dialOf (knob);
    const auto colour = knob.trackColour();

    drawHoverBrackets (g, knob, colour.withAlpha (0.23f));
    // The segment spans 0.38 of a half turn, centred on -1 half turn, which is the bottom of the
    // dial.
    fillShape (g, dial.segment (-0.81f * halfTurn, -1.19f * halfTurn, 0.95f), colour.darker (0.8f).withAlpha (0.5f));
    fillShape (g, track, colour.darker (0.6f).withAlpha (0.35f));

    const auto body = bodyOf (dial, track);
    // The inset applies to each side: a body 50 wide loses 12 twice and leaves a disc of 26.
    const auto disc = body.reduced (0.24f * body.getWidth());
    g.setColour (colour.darker (0.5f).withAlpha (0.23f));
    g.fillEllipse (disc);
    g.setColour (colour.withAlpha (0.45f));
    g.drawEllipse (disc, 1.0f);

    drawKnobCaption (g, knob, { typefaces::bold }, captionColour (knob));
}
} // namespace

void Marvolen_DelayPanelFlatKnobUni::drawKnob (juce::Graphics& g, const PaintedKnob& knob) const
{
    drawFace (g, knob, roundedArc (knob, trackStart, trackEnd));

    // A disabled knob shows the bare track without a value.
    if (knob.slider.isEnabled())
        fillShape (g, roundedArc (knob, knob.startAngle, knob.angle()),
                   knob.trackColour().brighter (0.15f).withAlpha (1.0f));
}

void Marvolen_DelayPanelFlatKnobBi::drawKnob (juce::Graphics& g, const PaintedKnob& knob) const
{
    constexpr float gap = 0.08f * halfTurn; // on either side of twelve o'clock
    constexpr float top = 2.0f * halfTurn;

    // Both pieces go into one path, so that drawFace fills them together and measures the body
    // from the whole track.
    auto track = roundedArc (knob, trackStart, top - gap);
    track.addPath (roundedArc (knob, top + gap, trackEnd));
    drawFace (g, knob, track);

    // The arc starts at the edge of the gap on the value's own side: an angle of -0.5 half turns
    // is drawn from -0.08 to -0.5. Inside the gap nothing is drawn, as the arc would run back
    // towards the top.
    if (const float angle = knob.angleFromTop(); std::abs (angle) > gap)
        fillShape (g, roundedArc (knob, std::copysign (gap, angle), angle), knob.trackColour());

    drawCentreMarker (g, knob);
    drawSideLabels (g, knob, captionColour (knob));
}

void Marvolen_CLAF_FlatKnob_Uni::drawKnob (juce::Graphics& g, const PaintedKnob& knob) const
{
    constexpr float ringInside = 0.76f;
    const Circle dial { dialOf (knob).centre, 0.37f * knob.area.getHeight() };

    fillShape (g, dial.segment (trackStart, trackEnd, ringInside), knob.ringColour());
    // The value segment has the same radius and inside proportion as the ring, so it covers it
    // exactly and must be painted second.
    fillShape (g, dial.segment (knob.startAngle, knob.angle(), ringInside), knob.trackColour());
    drawKnobCaption (g, knob, { .typeface = typefaces::bold, .fontHeight = 0.92f, .spaceBelow = 0.8f, .topMargin = 0 },
                     knob.textColour());
}
} // namespace marvolen
