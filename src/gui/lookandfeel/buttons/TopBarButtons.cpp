/*
 * Paints three kinds of button from a few shared helpers for the frame, the pressed fill and the
 * colour of the content. Each drawButton works only from the ButtonState it is given and keeps
 * nothing itself. The order of painting matters, since fills come before frames and the current
 * colour of the Graphics object changes on the way.
 */
#include "gui/lookandfeel/buttons/TopBarButtons.h"

#include "gui/lookandfeel/Drawing.h"
#include "gui/lookandfeel/buttons/ButtonParts.h"
#include "gui/lookandfeel/buttons/Icons.h"

namespace marvolen
{
namespace
{
void drawFrame (juce::Graphics& g, const ButtonState& state, juce::Rectangle<int> area)
{
    g.setColour (state.fillColour (false).withAlpha (state.isHovered ? 1.0f : 0.8f));
    g.drawRect (area);
}

// The frame keeps the off colour and is drawn after the fill, which would otherwise cover it.
void drawFramedBackground (juce::Graphics& g, const ButtonState& state)
{
    if (state.isPressed)
        g.fillAll (state.fillColour (true));

    drawFrame (g, state, state.bounds());
}

// restingAlpha has no effect while the button is pressed.
juce::Colour contentColour (const ButtonState& state, float restingAlpha)
{
    return state.isPressed ? state.textColour (true) : state.textColour (false).withAlpha (restingAlpha);
}
} // namespace

void Marvolen_CLAF_MenuButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    const int width = state.width(), height = state.height();
    const bool pointsLeft = state.text() == "<";

    drawFramedBackground (g, state);

    if (pointsLeft || state.text() == ">")
    {
        // The two fractions swap places to mirror the arrow. For "<" on a button 25 wide and 20
        // high the tip is at x 7, y 10 and the base at x 17, from y 5 to 15.
        const int tip = truncated (pointsLeft ? 0.3f : 0.7f, width);
        const int base = truncated (pointsLeft ? 0.7f : 0.3f, width);

        juce::Path arrow;
        arrow.addTriangle (tip, height / 2, base, truncated (0.25f, height), base, truncated (0.75f, height));
        g.setColour (contentColour (state, state.isHovered ? 1.0f : 0.9f));
        g.strokePath (arrow, juce::PathStrokeType (1.0f));
    }
    else
    {
        drawFittedButtonText (g, state, state.text(), makeFont (typefaces::medium, rounded (0.79f, height)),
                              contentColour (state, state.isPointerOver() ? 1.0f : 0.95f));
    }
}

void ZuCLAF_CompareButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    const auto drawLetter = [&] (const char* letter, juce::Rectangle<int> cell, bool isChosen)
    {
        // drawFrame leaves its own colour set, so the letter's colour has to be chosen after it.
        if (isChosen)
            drawFrame (g, state, cell);

        // Here it is the off colour that marks the choice.
        g.setColour (isChosen ? state.textColour (false) : state.textColour (true).withAlpha (0.99f));
        drawFittedLine (g, letter, cell);
    };

    const auto left = leftHalf (state);
    const auto right = left.withX (left.getRight());

    // One font is set for both letters, as drawLetter changes only the colour.
    g.setFont (makeFont (typefaces::bold, 0.86f * state.height()));
    drawLetter ("A", left, ! state.isToggled());
    // While B is chosen its cell ends one pixel short of the button's width, at 59 on a button 60
    // wide; its left edge stays put.
    drawLetter ("B", state.isToggled() ? right.withRight (state.width() - 1) : right, state.isToggled());
}

void ZuCLAF_UndoRedoButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    drawFramedBackground (g, state);

    // At least 2 pixels are taken off each side. A button 35 wide and 20 high loses 3 at left and
    // right and 2 at top and bottom, while one 4 wide has no room left for an arrow.
    const auto area = state.bounds().reduced (std::max (2, truncated (0.1f, state.width())),
                                              std::max (2, truncated (0.12f, state.height())));

    if (area.isEmpty())
        return;

    auto arrow = curvedArrowIcon();

    // Mirroring about x = 0 throws the arrow to the other side of the origin. The fit below brings
    // it back into the area, so it must come second.
    if (state.button.getComponentID() == "undo")
        arrow.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f));

    arrow.applyTransform (arrow.getTransformToScaleToFit (area.toFloat(), true));
    g.setColour (state.textColour (state.isPressed));
    g.strokePath (arrow, juce::PathStrokeType (1.0f));
}
} // namespace marvolen
