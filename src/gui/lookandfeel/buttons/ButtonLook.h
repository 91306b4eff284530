#pragma once

#include "gui/lookandfeel/BaseLook.h"

namespace marvolen
{
/** A text button as it is being painted. */
struct ButtonState
{
    juce::TextButton& button;
    bool isHovered; // also while it is pressed, wherever the pointer is
    bool isPressed;

    int width() const { return button.getWidth(); }
    int height() const { return button.getHeight(); }
    juce::Rectangle<int> bounds() const { return button.getLocalBounds(); }
    juce::String text() const { return button.getButtonText(); }

    bool isToggled() const { return button.getToggleState(); }
    bool isPointerOver() const { return button.isMouseOver(); }

    juce::Colour fillColour (bool isOn) const
    {
        return button.findColour (isOn ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId);
    }

    /** The off colour may brighten under the pointer. */
    juce::Colour textColour (bool isOn, float brightening = 0.0f) const
    {
        if (isOn)
            return button.findColour (juce::TextButton::textColourOnId);

        const auto colour = button.findColour (juce::TextButton::textColourOffId);
        return isPointerOver() ? colour.brighter (brightening) : colour;
    }
};

/** A look that draws a text button, background and text, in one go. */
class ButtonLook : public Marvolen_CLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) final {}

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHovered, bool isPressed) final
    {
        drawButton (g, { button, isHovered, isPressed });
    }

private:
    virtual void drawButton (juce::Graphics& g, const ButtonState& state) const = 0;
};
} // namespace marvolen
