/*
 * Paints three captioned knobs from common layers. A look first paints the ring with its value
 * arc, then lays the body over it, then adds a pointer or a vowel, and finishes with the caption.
 * The body's size comes from the track's path, which is why the ring's geometry is worked out
 * first. Later layers cover earlier ones, so the order of the calls is part of the design.
 */
#include "gui/lookandfeel/knobs/ParamKnobs.h"

#include "gui/lookandfeel/Drawing.h"
#include "gui/lookandfeel/knobs/KnobParts.h"

namespace marvolen
{
namespace
{
constexpr float ringInside = 0.87f; // of the dial's radius
const juce::Colour bodyColour { 0xFF303030 }, faceColour { 0xFF373737 };

juce::Colour captionColour (const PaintedKnob& knob)
{
    return knob.isHovered() ? knob.trackColour() : knob.textColour();
}

void drawRing (juce::Graphics& g, const PaintedKnob& knob, const Circle& dial, const juce::Path& track)
{
    // The bottom lies at one half turn, so this lighter piece reaches 0.2 half turns to either
    // side of it. The track ends at 0.7 and 1.3, which leaves a gap of 0.1, or 18 degrees, at both
    // ends.
    fillShape (g, dial.segment (-0.8f * halfTurn, -1.2f * halfTurn, ringInside), knob.ringColour().brighter (0.3f));
    fillShape (g, track, knob.ringColour());
}

/** Returns the place of the body. */
juce::Rectangle<float> drawUnipolarRing (juce::Graphics& g, const PaintedKnob& knob)
{
    const auto dial = dialOf (knob);
    const auto track = dial.segment (trackStart, trackEnd, ringInside);

    drawRing (g, knob, dial, track);
    // The arc uses the slider's own start angle while the track uses the constants, so they line
    // up only if the slider was given the same travel.
    fillShape (g, dial.segment (knob.startAngle, knob.angle(), ringInside), knob.trackColour());
    return bodyOf (dial, track);
}

void drawBody (juce::Graphics& g, juce::Rectangle<float> body, juce::Colour face)
{
    juce::Path disc;
    disc.addEllipse (body);

    const auto shadowOffset = juce::Point (0.08f * body.getWidth(), 0.17f * body.getHeight()).toInt();
    // The shadow goes down before the disc, which hides the part of it that lies underneath.
    juce::DropShadow (juce::Colour (0x90000000), 4, shadowOffset).drawForPath (g, disc);
    fillShape (g, disc, bodyColour);

    // These insets are pixels, not proportions: a body 40 pixels wide gets a groove of 38.04 and a
    // face of 36.22.
    const auto groove = body.reduced (0.98f);
    g.setColour (juce::Colour (0xCC000000));
    g.fillEllipse (groove);
    g.setColour (face);
    g.fillEllipse (groove.reduced (0.91f));
}

void drawPointerBar (juce::Graphics& g, const PaintedKnob& knob)
{
    const auto [centre, radius] = dialOf (knob);
    const float thickness = 0.21f * radius;

    juce::Path pointer;
    // The bar is built upright around the origin, turned there and then moved to the dial. Moving
    // it first would swing it around the component's corner instead. It reaches from 0.33 of the
    // radius above the centre to 0.32 below.
    pointer.addRoundedRectangle (-0.5f * thickness, -0.33f * radius, thickness, 0.65f * radius, 4.0f);
    pointer.applyTransform (juce::AffineTransform::rotation (knob.angle()).translated (centre));

    fillShape (g, pointer, juce::Colour (0x85000000));
    g.setColour (knob.trackColour().withAlpha (0.1f));
    g.strokePath (pointer, juce::PathStrokeType (1.0f));
}
} // namespace

void Marvolen_CLAF_DelayPanelParamKnob_UniType::drawKnob (juce::Graphics& g, const PaintedKnob& knob) const
{
    drawHoverBrackets (g, knob, knob.hoverColour());
    const auto body = drawUnipolarRing (g, knob);
    drawBody (g, body, faceColour);

    if (knob.slider.isEnabled())
        drawPointerBar (g, knob);

    drawKnobCaption (g, knob, { typefaces::medium }, captionColour (knob));
}

void Marvolen_CLAF_DelayPanelParamKnob_BiType::drawKnob (juce::Graphics& g, const PaintedKnob& knob) const
{
    const auto dial = dialOf (knob);
    const auto track = dial.mirroredSegments (trackStart, 1.95f * halfTurn, ringInside);
    const float angle = knob.angleFromTop();

    drawHoverBrackets (g, knob, knob.hoverColour());
    drawRing (g, knob, dial, track);

    // The arc begins a little off the top on the value's side. With a travel of 1.4 half turns,
    // position 0.75 fills from 0.035 to 0.35 half turns.
    if (! knob.isCentred())
        fillShape (g, dial.segment (std::copysign (0.035f * halfTurn, angle), angle, ringInside), knob.trackColour());

    // Comes before the body, which may overlap the triangle's tip: in a knob of 100 by 100 the tip
    // is at about 29 and the body begins at about 27.
    drawCentreMarker (g, knob);
    drawBody (g, bodyOf (dial, track), faceColour);
    drawSideLabels (g, knob, captionColour (knob));
    drawPointerBar (g, knob);
    drawKnobCaption (g, knob, { typefaces::medium }, captionColour (knob));
}

void Marvolen_CLAF_VowelKnob::drawKnob (juce::Graphics& g, const PaintedKnob& knob) const
{
    if (knob.isHovered())
    {
        g.setColour (knob.hoverColour());
        g.drawRect (knob.slider.getLocalBounds());
    }

    const auto body = drawUnipolarRing (g, knob);
    drawBody (g, body, bodyColour);

    const juce::StringArray vowels { "aaa", "eee", "ooo", "iii", "uuu" };
    const int side = juce::roundToInt (body.getHeight());
    const int left = static_cast<int> (dialOf (knob).centre.x) - side / 2;

    g.setFont (makeFont (typefaces::bold, truncated (0.49f, side)));
    g.setColour (juce::Colour (0x988FF0DC));
    // The rounded value is the index, so 2.4 shows "ooo". StringArray returns an empty string for
    // an index out of range, which leaves the body blank.
    drawFittedLine (g, vowels[juce::roundToInt (knob.slider.getValue())],
                    { left, truncated (0.346f, knob.slider.getHeight()), side, side });

    drawKnobCaption (g, knob, { typefaces::bold, 0.995f }, captionColour (knob));
}
} // namespace marvolen
