#pragma once

#include "gui/lookandfeel/knobs/KnobLook.h"

// What the knob looks are put together from.
namespace marvolen
{
inline constexpr float halfTurn = juce::MathConstants<float>::pi;

/** The ends of the track of a captioned knob. The panels give their sliders the same travel. */
inline constexpr float trackStart = 1.3f * halfTurn, trackEnd = 2.7f * halfTurn;

struct Circle
{
    juce::Point<float> centre;
    float radius;

    juce::Rectangle<float> bounds() const { return juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre); }

    /** A piece of the ring between this circle and one of innerProportion times its radius. */
    juce::Path segment (float fromAngle, float toAngle, float innerProportion) const;

    /** The same with a second piece that mirrors the first, left to right. */
    juce::Path mirroredSegments (float fromAngle, float toAngle, float innerProportion) const;
};

/** The outer circle of a knob that has a caption above it. */
Circle dialOf (const PaintedKnob& knob);

/** The square in the middle of the dial that is nearly as high as its track. */
juce::Rectangle<float> bodyOf (const Circle& dial, const juce::Path& track);

void fillShape (juce::Graphics& g, const juce::Path& shape, juce::Colour colour);

/** Only while the knob is hovered. The sizes are fractions of its width. */
void drawHoverBrackets (juce::Graphics& g, const PaintedKnob& knob, juce::Colour colour, float length = 0.13f,
                        float thickness = 0.05f);

struct CaptionStyle
{
    const char* typeface;
    float fontHeight = 1.08f; // of the caption's strip
    float spaceBelow = 0.82f; // of the knob's height
    int topMargin = 1;
};

/** The slider's name, in a strip along its top. */
void drawKnobCaption (juce::Graphics& g, const PaintedKnob& knob, const CaptionStyle& style, juce::Colour colour);

/** The marks of a bipolar knob: a triangle that lights up at the centre, and for some names a label at either end. */
void drawCentreMarker (juce::Graphics& g, const PaintedKnob& knob);
void drawSideLabels (juce::Graphics& g, const PaintedKnob& knob, juce::Colour captionColour);
} // namespace marvolen
