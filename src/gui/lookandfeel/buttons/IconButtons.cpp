/*
 * Draws buttons whose face is a symbol in place of a caption. ButtonLook calls each drawButton
 * with the state of the moment, and the shape is built anew on every paint, in pixels or in small
 * units that are then scaled to the button. The arrow and wave looks read the button's text as a
 * key that selects the shape, so changing that text changes the picture.
 */
#include "gui/lookandfeel/buttons/IconButtons.h"

#include "gui/lookandfeel/Drawing.h"
#include "gui/lookandfeel/buttons/ButtonParts.h"
#include "gui/lookandfeel/buttons/Icons.h"

namespace marvolen
{
void ZuCLAF_OnOffButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    constexpr float halfTurn = juce::MathConstants<float>::pi;
    const float diameter = 0.9f * state.width();

    juce::Path ring;
    // Angles run clockwise from the top, so the ring leaves a gap of 0.4 half turns, 72 degrees,
    // there for the stem. Its size follows the width alone: a button 20 wide needs a height of 18
    // to show it whole.
    ring.addPieSegment (state.bounds().toFloat().withSizeKeepingCentre (diameter, diameter), 0.2f * halfTurn,
                        1.8f * halfTurn, 0.69f);
    const auto stem = state.bounds()
                          .withTrimmedBottom (truncated (0.45f, state.height()))
                          .reduced (truncated (0.447f, state.width()), 0);

    g.setColour (state.fillColour (state.isToggled()));
    g.fillPath (ring);
    g.fillRoundedRectangle (stem.toFloat(), 3.0f);
    drawSquareHoverOutline (g, state, state.fillColour (false).darker (0.1f));
}

void ZuCLAF_ArrowButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    g.fillAll (state.fillColour (state.isPressed));

    // Any other text leaves the plain background and the hover outline.
    if (state.text() == "<" || state.text() == ">")
    {
        // The base lies at 1 - tip, so one number mirrors the triangle. On a 20 by 20 button, "<"
        // has its tip at (5, 10) and its base at x = 15.
        const float tip = state.text() == "<" ? 0.25f : 0.75f;

        juce::Path arrow;
        arrow.addTriangle (tip, 0.5f, 1.0f - tip, 0.25f, 1.0f - tip, 0.75f);
        g.setColour (state.textColour (state.isPressed));
        g.fillPath (arrow, juce::AffineTransform::scale (state.width(), state.height()));
    }

    drawSquareHoverOutline (g, state);
}

void ZuCLAF_LockButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    auto padlock = padlockIcon (state.isToggled());
    // Fits the padlock, proportions kept, into a square as wide as the button is high. This also
    // moves it into view, as the icon is drawn about x = 0 and half of it has negative x.
    padlock.scaleToFit (0, 0, state.height(), state.height(), true);

    g.setColour (state.fillColour (state.isToggled()));
    g.fillPath (padlock);

    if (state.isPointerOver())
    {
        g.setColour (juce::Colours::white.withAlpha (0.5f));
        g.strokePath (padlock, juce::PathStrokeType (1.0f));
    }
}

void ZuCLAF_LfoWaveButton::drawButton (juce::Graphics& g, const ButtonState& state) const
{
    const float side = 0.8f * std::min (state.width(), state.height());

    auto wave = waveIcon (state.text());
    // Centres the wave across only. On a 50 by 20 button the side is 16 and the shift 17; no shift
    // down is needed because the icons sit low in their unit square.
    wave.applyTransform (juce::AffineTransform::scale (side).translated (0.5f * (state.width() - side), 0.0f));

    drawRoundedFill (g, state, state.fillColour (state.isToggled()), 1.0f);
    g.setColour (state.textColour (state.isToggled(), 0.7f));
    // The line thins with the icon but stays at least one pixel wide, which takes over below a
    // side of 12.5.
    g.strokePath (wave, juce::PathStrokeType (std::max (1.0f, 0.08f * side)));
}
} // namespace marvolen
