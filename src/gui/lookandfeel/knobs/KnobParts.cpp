/*
 * Supplies the geometry and the shared painting steps that the knob looks combine. A look asks for
 * the dial, builds a track path on it and derives the body from that finished path, so the three
 * have to be made in this order. The painting functions draw straight onto the Graphics they are
 * given and leave their colour, and for text their font, set behind them.
 */
#include "gui/lookandfeel/knobs/KnobParts.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
juce::Path Circle::segment (float fromAngle, float toAngle, float innerProportion) const
{
    juce::Path path;
    path.addPieSegment (bounds(), fromAngle, toAngle, innerProportion);
    return path;
}

juce::Path Circle::mirroredSegments (float fromAngle, float toAngle, float innerProportion) const
{
    // Mirroring about the vertical axis negates an angle, and swapping the ends keeps both pieces
    // sweeping the same way. From 1.3 to 1.95 half turns the partner runs from -1.95 to -1.3,
    // which leaves 0.1 half turns open at the top.
    auto path = segment (fromAngle, toAngle, innerProportion);
    path.addPath (segment (-toAngle, -fromAngle, innerProportion));
    return path;
}

Circle dialOf (const PaintedKnob& knob)
{
    const auto area = knob.area.toFloat();
    return { area.getRelativePoint (0.5f, 0.62f), 0.46f * area.getWidth() };
}

juce::Rectangle<float> bodyOf (const Circle& dial, const juce::Path& track)
{
    // The track is open at the bottom, so its path is lower than the full circle. With radius 50
    // and a track from 1.3 to 2.7 half turns it is about 79 pixels high; the inset is 1, and the
    // body gets a diameter of about 77.
    const float inset = juce::roundToInt (0.008f * 2.0f * dial.radius);
    return Circle { dial.centre, 0.5f * track.getBounds().reduced (inset).getHeight() }.bounds();
}

void fillShape (juce::Graphics& g, const juce::Path& shape, juce::Colour colour)
{
    g.setColour (colour);
    g.fillPath (shape);
}

void drawHoverBrackets (juce::Graphics& g, const PaintedKnob& knob, juce::Colour colour, float length, float thickness)
{
    if (! knob.isHovered())
        return;

    const auto bounds = knob.slider.getLocalBounds();
    g.setColour (colour);
    drawCornerBrackets (g, bounds, truncated (length, bounds.getWidth()), thickness * knob.area.getWidth());
}

void drawKnobCaption (juce::Graphics& g, const PaintedKnob& knob, const CaptionStyle& style, juce::Colour colour)
{
    const auto bounds = knob.slider.getLocalBounds();
    const auto strip =
        bounds.withTrimmedBottom (truncated (style.spaceBelow, bounds.getHeight())).withTrimmedTop (style.topMargin);

    g.setFont (makeFont (style.typeface, truncated (style.fontHeight, strip.getHeight())));
    g.setColour (colour);
    drawFittedLine (g, knob.slider.getName(), strip);
}

void drawCentreMarker (juce::Graphics& g, const PaintedKnob& knob)
{
    const int width = knob.slider.getWidth(), height = knob.slider.getHeight();
    const int top = truncated (0.23f, height);

    juce::Path marker;
    // The base follows the slider's width but the tip follows the dial's centre, so the triangle
    // is symmetrical while the painted area spans the slider. It lights up at a position of
    // exactly 0.5.
    marker.addTriangle (truncated (0.43f, width), top, truncated (0.57f, width), top, dialOf (knob).centre.x,
                        truncated (0.29f, height));
    fillShape (g, marker, knob.isCentred() ? knob.trackColour() : knob.trackColour().darker (0.6f));
}

void drawSideLabels (juce::Graphics& g, const PaintedKnob& knob, juce::Colour captionColour)
{
    // The slider's name is the key here and has to match exactly, case included. A renamed slider
    // silently loses its end labels.
    constexpr std::array signedNames { "Width", "Low", "Mid", "High", "Gain" };
    const auto name = knob.slider.getName();
    const bool isPan = name == "Pan";

    if (! isPan && std::find (signedNames.begin(), signedNames.end(), name) == signedNames.end())
        return;

    const auto bounds = knob.slider.getLocalBounds();
    const auto strip = bounds.reduced (truncated (0.05f, bounds.getWidth()), 0)
                           .withTrimmedTop (truncated (0.85f, bounds.getHeight()))
                           .withTrimmedBottom (1);

    g.setFont (makeFont (typefaces::bold, truncated (isPan ? 0.92f : 1.1f, strip.getHeight())));
    g.setColour (captionColour.darker (0.4f));
    drawFittedLine (g, isPan ? "L" : "-", strip, juce::Justification::bottomLeft);
    drawFittedLine (g, isPan ? "R" : "+", strip, juce::Justification::bottomRight);
}
} // namespace marvolen
