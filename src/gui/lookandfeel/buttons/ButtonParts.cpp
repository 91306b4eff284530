/*
 * Paints the backgrounds, hover outlines and text lines that the button looks combine. Each
 * function takes the button's state and draws at once, so the order of calls is the order of
 * layers: a fill goes first, or it covers the rest. The functions leave their colour and font set
 * in the graphics context, so a caller sets its own before it draws more.
 */
#include "gui/lookandfeel/buttons/ButtonParts.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
void drawRoundedFill (juce::Graphics& g, const ButtonState& state, juce::Colour colour, float strength)
{
    const auto& button = state.button;
    const auto area = state.bounds().toFloat().reduced (0.5f);

    // A button of one pixel or less in either direction has nothing left after the half-pixel
    // inset.
    if (area.isEmpty())
        return;

    // Strength scales saturation and alpha alike, with two exceptions: keyboard focus, also in a
    // child, raises the saturation to 1.3 instead, and a disabled button gets half the alpha
    // whatever the strength.
    colour = colour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : strength)
                 .withMultipliedAlpha (button.isEnabled() ? strength : 0.5f);

    // Press is tested first because a pressed button counts as hovered too.
    if (state.isPressed || state.isHovered)
        colour = colour.contrasting (state.isPressed ? 0.2f : 0.1f);

    const bool left = ! button.isConnectedOnLeft(), right = ! button.isConnectedOnRight();
    const bool top = ! button.isConnectedOnTop(), bottom = ! button.isConnectedOnBottom();

    juce::Path shape;
    // A corner is round only if neither of its two sides touches a neighbour, so joined buttons
    // meet without notches.
    shape.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(), buttonCornerSize,
                               buttonCornerSize, left && top, right && top, left && bottom, right && bottom);
    g.setColour (colour);
    g.fillPath (shape);
}

void drawFlatFill (juce::Graphics& g, const ButtonState& state)
{
    // Covers the whole area first, so that the off colour shows in the corners outside the rounded
    // plate.
    g.fillAll (state.fillColour (false));
    g.setColour (state.fillColour (true));
    g.fillRoundedRectangle (state.bounds().toFloat(), buttonCornerSize);
    drawRoundedHoverOutline (g, state);
}

void drawRoundedHoverOutline (juce::Graphics& g, const ButtonState& state)
{
    if (! state.isHovered)
        return;

    g.setColour (roundedHoverColour);
    g.drawRoundedRectangle (state.bounds().toFloat(), buttonCornerSize, 1.0f);
}

void drawSquareHoverOutline (juce::Graphics& g, const ButtonState& state, juce::Colour colour)
{
    if (! state.isHovered)
        return;

    g.setColour (colour);
    g.drawRect (state.bounds());
}

void drawFittedButtonText (juce::Graphics& g, const ButtonState& state, const juce::String& text,
                           const juce::Font& font, juce::Colour colour, int sideMargin)
{
    g.setFont (font);
    g.setColour (colour);
    drawFittedLine (g, text, state.bounds().reduced (sideMargin, 1));
}

juce::Rectangle<int> leftHalf (const ButtonState& state)
{
    // Integer division trims the smaller half: of a width of 25 it takes 12 and leaves 13.
    return state.bounds().withTrimmedRight (state.width() / 2);
}
} // namespace marvolen
