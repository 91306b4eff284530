#pragma once

#include "gui/lookandfeel/BaseLook.h"

namespace marvolen
{
/** A rotary slider as it is being painted. Angles are in radians, clockwise from twelve o'clock. */
struct PaintedKnob
{
    juce::Slider& slider;
    juce::Rectangle<int> area;
    float position, startAngle, endAngle;

    float angle() const { return startAngle + position * (endAngle - startAngle); }
    bool isCentred() const { return position == 0.5f; }

    /** For bipolar knobs, whose travel is centred on twelve o'clock. */
    float angleFromTop() const { return (position - 0.5f) * (endAngle - startAngle); }

    bool isHovered() const { return slider.isMouseOverOrDragging() && slider.isEnabled(); }

    juce::Colour trackColour() const { return slider.findColour (juce::Slider::trackColourId); }
    juce::Colour ringColour() const { return slider.findColour (juce::Slider::textBoxOutlineColourId); }
    juce::Colour textColour() const { return slider.findColour (juce::Slider::textBoxTextColourId); }
    juce::Colour hoverColour() const { return slider.findColour (juce::Slider::textBoxHighlightColourId); }
};

class KnobLook : public Marvolen_CLAF_Base
{
public:
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider& slider) final
    {
        drawKnob (g, { slider, { x, y, width, height }, position, startAngle, endAngle });
    }

private:
    virtual void drawKnob (juce::Graphics& g, const PaintedKnob& knob) const = 0;
};
} // namespace marvolen
