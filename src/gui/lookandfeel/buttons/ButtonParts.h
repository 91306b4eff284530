#pragma once

#include "gui/lookandfeel/buttons/ButtonLook.h"

// What the button looks are put together from.
namespace marvolen
{
inline constexpr float buttonCornerSize = 4.0f;
inline const juce::Colour roundedHoverColour { 0xFF909090 }, squareHoverColour { 0xFF808080 };

/** Follows hover, press and focus, and is square where a neighbour connects. A strength below 1 makes it paler. */
void drawRoundedFill (juce::Graphics& g, const ButtonState& state, juce::Colour colour, float strength = 0.9f);

/** A rounded plate in the on colour, whatever the state, on the button colour. */
void drawFlatFill (juce::Graphics& g, const ButtonState& state);

/** Both draw only while the button is hovered. */
void drawRoundedHoverOutline (juce::Graphics& g, const ButtonState& state);
void drawSquareHoverOutline (juce::Graphics& g, const ButtonState& state, juce::Colour colour = squareHoverColour);

inline constexpr int buttonTextSideMargin = 2;

/** One centred line just inside the button's edges: 1 pixel below the top and above the bottom. */
void drawFittedButtonText (juce::Graphics& g, const ButtonState& state, const juce::String& text,
                           const juce::Font& font, juce::Colour colour, int sideMargin = buttonTextSideMargin);

/** The larger half, where the width is odd. */
juce::Rectangle<int> leftHalf (const ButtonState& state);
} // namespace marvolen
