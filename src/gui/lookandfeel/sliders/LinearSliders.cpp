/*
 * Paints linear sliders from the travel rectangle and the thumb's pixel position. The sequencer's
 * bar takes that position as a height, while the other three take it as a horizontal place and
 * share one routine for line and thumb. Two of those also share the name below the line, which
 * leaves its font and colour set for text that follows.
 */
#include "gui/lookandfeel/sliders/LinearSliders.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
namespace
{
struct LineStyle
{
    float y, thickness; // of the slider's height
    float maxThicknessPixels;
};

void drawLineAndThumb (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel, float thumbX,
                       LineStyle style)
{
    const float y = travel.getY() + style.y * travel.getHeight();
    // The thickness grows with the travel until the limit: at 0.25 and 6 pixels, a height of 16
    // gives 4, and 40 gives 6 instead of 10.
    const float thickness = std::min (style.thickness * travel.getHeight(), style.maxThicknessPixels);

    const auto drawLineTo = [&] (float x, int colourId)
    {
        juce::Path line;
        line.startNewSubPath (travel.getX(), y);
        line.lineTo (x, y);
        g.setColour (slider.findColour (colourId));
        g.strokePath (line, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    };

    // The full line goes first so that the value's part covers it. Both start at the left edge,
    // even for a slider whose middle is its neutral place.
    drawLineTo (travel.getRight(), juce::Slider::backgroundColourId);
    drawLineTo (thumbX, juce::Slider::trackColourId);

    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    // The thumb is twice as thick as the line, so it shrinks along with it.
    g.fillEllipse (thumbX - thickness, y - thickness, 2.0f * thickness, 2.0f * thickness);
}

/** Returns the name's area, and leaves its font and colour set. */
juce::Rectangle<int> drawNameBelow (juce::Graphics& g, juce::Slider& slider, float spaceAbove)
{
    const auto area = slider.getLocalBounds().withTrimmedTop (truncated (spaceAbove, slider.getHeight()));

    g.setFont (makeFont (typefaces::bold, truncated (0.93f, area.getHeight())));
    g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
    drawFittedLine (g, slider.getName(), area, juce::Justification::centredTop);
    return area;
}
} // namespace

void ZuCLAF_FlatSlider::drawSlider (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel,
                                    float thumbPosition) const
{
    // withTop keeps the bottom edge, so the column stands on the foot of the travel: a thumb at 30
    // in a travel from 0 to 100 leaves 30 to 100. A travel 20 wide gives a bar of 15.2.
    const auto column = travel.reduced (0.5f, 0.0f).withTop (thumbPosition);
    const auto bar = column.reduced (0.1f * column.getWidth(), 0.0f);
    const auto colour = slider.findColour (juce::Slider::trackColourId);

    g.setColour (colour.withAlpha (0.05f));
    g.fillRect (bar);
    g.setColour (colour);
    g.drawRect (bar);

    // In a range that starts at zero the bar has no height there, and this line marks the step.
    if (slider.getValue() == 0.0)
        g.drawLine (bar.getX(), thumbPosition, bar.getRight(), thumbPosition);
}

void Marvolen_CLAF_SmoothSlider::drawSlider (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel,
                                             float thumbPosition) const
{
    drawNameBelow (g, slider, 0.5f);
    drawLineAndThumb (g, slider, travel, thumbPosition, { .y = 0.25f, .thickness = 0.23f, .maxThicknessPixels = 5.0f });
}

void ZuCLAF_PanSlider::drawSlider (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel,
                                   float thumbPosition) const
{
    const auto nameArea = drawNameBelow (g, slider, 0.65f);
    // Relies on the font and colour that drawNameBelow left set. The run of spaces makes room for
    // the name between the letters, so a long name would run into them.
    drawFittedLine (g, "L                       R", nameArea);
    drawLineAndThumb (g, slider, travel, thumbPosition, { .y = 0.3f, .thickness = 0.25f, .maxThicknessPixels = 6.0f });
}

void ZuCLAF_SvfMorphSlider::drawSlider (juce::Graphics& g, juce::Slider& slider, juce::Rectangle<float> travel,
                                        float thumbPosition) const
{
    const auto nameArea = slider.getLocalBounds().withTrimmedBottom (truncated (0.75f, slider.getHeight()));

    g.setFont (makeFont (typefaces::bold, nameArea.getHeight()));
    g.setColour (juce::Colour (0xFFA5A5A5));
    drawFittedLine (g, slider.getName(), nameArea);
    drawFittedLine (g, "LP                BP                HP",
                    nameArea.withY (truncated (0.74f, slider.getHeight())));
    drawLineAndThumb (g, slider, travel, thumbPosition, { .y = 0.5f, .thickness = 0.25f, .maxThicknessPixels = 6.0f });
}
} // namespace marvolen
