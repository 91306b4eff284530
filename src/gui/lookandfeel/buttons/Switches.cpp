/*
 * Draws the switches that show their state in words or as a lit cell. In the two-word switches,
 * drawTwoWords gives one word the on colour and the other the off colour, so the toggle state
 * swaps the two. The button's own text is shown by the grid cell alone; the effect switch and the
 * "Rev" tag read it as a key, and the rest ignore it. Each look paints its background or outline
 * first and its words last.
 */
#include "gui/lookandfeel/buttons/Switches.h"

#include "gui/lookandfeel/Drawing.h"
#include "gui/lookandfeel/buttons/ButtonParts.h"

namespace marvolen
{
namespace
{
/** The first word's cell and the way from it to the second's, in the current font. */
void drawTwoWords (juce::Graphics& g, const ButtonState& state, const char* first, const char* second,
                   juce::Rectangle<int> cell, juce::Point<int> step, float brightening = 0.0f)
{
    // The negation lights the first word while the button is off. The brightening reaches only the
    // unlit word, and only under the pointer.
    g.setColour (state.textColour (! state.isToggled(), brightening));
    drawFittedLine (g, first, cell);
    g.setColour (state.textColour (state.isToggled(), brightening));
    drawFittedLine (g, second, cell + step);
}

void drawSideBySide (juce::Graphics& g, const ButtonState& state, const char* first, const char* second,
                     const char* typeface = typefaces::bold, float fontHeight = 0.88f)
{
    // Both words get cells of the same size, the second moved right by one cell width. The font is
    // set before drawTwoWords, which uses whatever font is current.
    const auto cell = leftHalf (state);
    g.setFont (makeFont (typeface, fontHeight * state.height()));
    drawTwoWords (g, state, first, second, cell, { cell.getWidth(), 0 });
}

const char* effectSwitchWord (const ButtonState& state)
{
    if (state.text() == "pingpong")
        return state.isToggled() ? "ON" : "OFF";

    // Any text but the two keys gives an empty word and so a blank plate.
    return state.text() == "mtap" ? "Sprd" : "";
}
} // namespace

void Marvolen_CLAF_FxFuncOnOffButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    // Paints the on-coloured plate in either state, so the toggle shows only in the word and its
    // colour.
    drawFlatFill (g, state);
    drawFittedButtonText (g, state, effectSwitchWord (state), makeFont (typefaces::medium, 0.85f * state.height()),
                          state.textColour (state.isToggled()));
}

void Marvolen_FxPrePostButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    // No background is painted here, so the parent shows through behind the words.
    drawRoundedHoverOutline (g, state);
    drawSideBySide (g, state, "Pre", "Post");
}

void Marvolen_DuckerSourceInOutButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    drawRoundedHoverOutline (g, state);
    drawSideBySide (g, state, "In", "Out");
}

void Marvolen_CLAF_PlusMinusButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    drawFlatFill (g, state);
    drawSideBySide (g, state, "+", "-", typefaces::medium, 0.85f);
}

void Marvolen_CLAF_PanLocationButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    // The upper half, which gets the spare pixel of an odd height. The step below moves the second
    // word down by the same amount.
    const auto cell = state.bounds().withTrimmedBottom (state.height() / 2);
    g.setFont (makeFont (typefaces::medium, rounded (0.37f, state.height())));
    drawTwoWords (g, state, "Pre", "Post", cell, { 0, cell.getHeight() }, 0.6f);
}

void ZuCLAF_GridButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    constexpr float cornerSize = 2.0f;
    const int padding = std::max (1, rounded (0.03f, state.width()));
    // The cell starts 43 % down, clear of the strip, which takes about the top 30 %. At a height
    // of 100 the strip ends near 31 and the cell begins near 43.
    const auto cell = state.bounds().reduced (padding, 0).withTrimmedTop (truncated (0.43f, state.height())).toFloat();

    g.setColour (state.fillColour (false));
    g.fillRoundedRectangle (cell, cornerSize);

    if (state.isToggled())
    {
        // The on colour goes over the off fill at 40 %, so the two blend, and the full-strength
        // outline then marks the edge.
        g.setColour (state.fillColour (true).withAlpha (0.4f));
        g.fillRoundedRectangle (cell, cornerSize);
        g.setColour (state.fillColour (true));
        g.drawRoundedRectangle (cell, cornerSize, 1.0f);
    }

    const auto inside = state.bounds().reduced (1);
    const auto strip = inside.withTrimmedBottom (truncated (0.7f, inside.getHeight()));

    g.setFont (makeFont (typefaces::bold, truncated (0.8f, strip.getHeight())));
    // The strip looks the same in both states: its text has the on colour and its frame the off
    // text colour. The toggle changes the cell only.
    g.setColour (state.textColour (true));
    drawFittedLine (g, state.text(), strip);
    g.setColour (state.textColour (false));
    g.drawRect (strip);
}

void ZuCLAF_FreezeRevButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    // The key names the opposite side: "left" puts the point on the right.
    const bool pointsRight = state.text() == "left";
    const int height = state.height();
    // A quarter of the width goes to the point. At a width of 40 the body is 30 wide, and with
    // "left" it spans 0 to 30 with the tip at 40.
    const int pointLength = state.width() / 4;
    const auto body =
        pointsRight ? state.bounds().withTrimmedRight (pointLength) : state.bounds().withTrimmedLeft (pointLength);

    // Body and point share one path, so a single fill covers both and the hover stroke follows the
    // same shape.
    juce::Path tag;
    tag.addRoundedRectangle (body, buttonCornerSize);

    if (pointsRight)
        tag.addTriangle (body.getRight(), truncated (0.15f, height), state.width(), height / 2, body.getRight(),
                         truncated (0.85f, height));
    else
        tag.addTriangle (body.getX(), truncated (0.25f, height), 0, height / 2, body.getX(), truncated (0.75f, height));

    g.setColour (state.fillColour (false).brighter (0.06f));
    g.fillPath (tag);

    if (state.isHovered)
    {
        g.setColour (roundedHoverColour);
        g.strokePath (tag, juce::PathStrokeType (1.0f));
    }

    g.setFont (makeFont (typefaces::medium, 0.8f * height));
    g.setColour (state.textColour (state.isToggled()));
    // Centred in the body without the point, so the word moves sideways with the direction.
    drawFittedLine (g, "Rev", body);
}
} // namespace marvolen
