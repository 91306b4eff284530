/*
 * Draws the buttons, tick boxes, alerts and tooltips of widgets that use this look. A button takes
 * two calls, background and then text, while an alert is painted in one, from back to front:
 * background, icon, message and gloss. Nothing is stored between calls; colours are looked up by
 * id on the widget or on the look, so changing a look's colour table is enough to restyle them.
 */
#include "gui/lookandfeel/MainLook.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
namespace
{
/** A sign with its glyph cut out, partly beyond the alert's top left corner. */
void drawAlertIcon (juce::Graphics& g, juce::MessageBoxIconType type, int size)
{
    // A size of 130 puts the top left corner at -13, -13, so the component's own edge cuts off
    // part of the sign.
    const auto area = juce::Rectangle (-size / 10, -size / 10, size, size).toFloat();
    const bool isWarning = type == juce::MessageBoxIconType::WarningIcon;
    const bool isInfo = type == juce::MessageBoxIconType::InfoIcon;
    juce::Path icon;

    if (isWarning)
    {
        icon.addTriangle ({ area.getCentreX(), area.getY() }, area.getBottomRight(), area.getBottomLeft());
        icon = icon.createPathWithRoundedCorners (5.0f);
    }
    else
    {
        icon.addEllipse (area);
    }

    juce::GlyphArrangement glyph;
    // A type other than warning or info falls through to the question mark, and to the last colour
    // below.
    glyph.addFittedText (makeFont (typefaces::medium, 0.9f * area.getHeight()), isWarning ? "!" : (isInfo ? "i" : "?"),
                         area.getX(), area.getY(), area.getWidth(), area.getHeight(), juce::Justification::centred, 1);
    // The glyph's outlines join the sign in the same path. With the even-odd rule set on the next
    // line, the area inside both counts as outside, which makes the glyph a hole; drawing it as a
    // separate path would not cut anything out.
    glyph.createPath (icon);
    icon.setUsingNonZeroWinding (false);

    g.setColour (juce::Colour (isWarning ? 0x55FF5555u : (isInfo ? 0x605555FFu : 0x40B69900u)));
    g.fillPath (icon);
}

void drawGloss (juce::Graphics& g, int width, int height)
{
    juce::Path gloss;
    // The right edge slants: an alert 400 wide is covered up to 220 at the top but only up to 40
    // at the bottom.
    gloss.addQuadrilateral (0, 0, truncated (0.55f, width), 0, truncated (0.1f, width), height, 0, height);

    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.fillPath (gloss);
}
} // namespace

void Marvolen_CLAF_Main::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    // The colour depends on the toggle state alone. The colour passed in and the two flags for
    // mouse over and mouse down are ignored, so a button looks the same while it is hovered or
    // pressed.
    g.fillAll (button.findColour (button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                          : juce::TextButton::buttonColourId));
}

void Marvolen_CLAF_Main::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const int fontHeight = rounded (0.8f, button.getHeight());
    const int cornerSize = std::min (button.getWidth(), button.getHeight()) / 2;
    // A side joined to a neighbouring button gets a smaller indent. For a button of 100 by 30 the
    // font height is 24 and cornerSize 15, so a free side takes min (14, 2 + 7) = 9 pixels and a
    // joined one min (14, 2 + 3) = 5.
    const auto indent = [&] (bool isConnected)
    { return std::min (rounded (0.6f, fontHeight), 2 + cornerSize / (isConnected ? 4 : 2)); };

    const auto area = button.getLocalBounds()
                          .reduced (0, std::min (4, rounded (0.3f, button.getHeight())))
                          .withTrimmedLeft (indent (button.isConnectedOnLeft()))
                          .withTrimmedRight (indent (button.isConnectedOnRight()));

    // The look's own text colours, not the button's.
    g.setColour (
        findColour (button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));
    g.setFont (makeFont (typefaces::medium, fontHeight));
    g.drawFittedText (button.getButtonText(), area, juce::Justification::centred, 1);
}

void Marvolen_CLAF_Main::drawTickBox (juce::Graphics& g, juce::Component& toggle, float x, float y, float width,
                                      float height, bool isTicked, bool, bool, bool)
{
    const juce::Rectangle box (x, y, width, height);

    // The outline takes the disabled tick's colour whether or not the box is ticked; only the tick
    // itself has the other colour.
    g.setColour (toggle.findColour (juce::ToggleButton::tickDisabledColourId));
    g.drawRoundedRectangle (box, 4.0f, 1.0f);

    if (isTicked)
    {
        // JUCE's fourth look keeps the tick 4 and 5 pixels off the edges, which leaves nothing of a small box.
        const auto tick = getTickShape (0.75f);
        g.setColour (toggle.findColour (juce::ToggleButton::tickColourId));
        // The margin is a share of the box, so the tick scales with it: a box of 20 loses 3 on
        // each side and leaves 14. The final false lets the tick stretch to fill a box that is not
        // square.
        g.fillPath (tick, tick.getTransformToScaleToFit (box.reduced (0.15f * width, 0.15f * height), false));
    }
}

juce::AlertWindow* Marvolen_CLAF_Main::createAlertWindow (const juce::String& title, const juce::String& message,
                                                          const juce::String& button1, const juce::String& button2,
                                                          const juce::String& button3, juce::MessageBoxIconType icon,
                                                          int numButtons, juce::Component* associatedComponent)
{
    // The same buttons and keys as JUCE's fourth look, without the margin that it adds.
    return LookAndFeel_V2::createAlertWindow (title, message, button1, button2, button3, icon, numButtons,
                                              associatedComponent);
}

void Marvolen_CLAF_Main::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert,
                                       const juce::Rectangle<int>& textArea, juce::TextLayout& text)
{
    constexpr int iconSpace = 80;
    const bool hasIcon = alert.getAlertType() != juce::MessageBoxIconType::NoIcon;

    g.fillAll (alert.findColour (juce::AlertWindow::backgroundColourId));

    if (hasIcon)
    {
        // With extra components or more than two buttons, the icon is also held to the text's
        // height plus 50. An alert 200 high with 40 of text then gets an icon of 90 instead of
        // 130.
        const bool isCrowded = alert.containsAnyExtraComponents() || alert.getNumButtons() > 2;
        const int size = std::min (130, alert.getHeight() + 20);
        drawAlertIcon (g, alert.getAlertType(), isCrowded ? std::min (size, textArea.getHeight() + 50) : size);
    }

    g.setColour (alert.findColour (juce::AlertWindow::textColourId));
    // The layout is already broken into lines, so the trim moves the text clear of the icon
    // without wrapping it again.
    text.draw (g, textArea.withTrimmedLeft (hasIcon ? iconSpace : 0).toFloat());
    // Comes last so that the sheen lies over the icon and the message as well as the background.
    drawGloss (g, alert.getWidth(), alert.getHeight());
}

void Marvolen_CLAF_Main::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    // Square corners, where JUCE's fourth look rounds them.
    LookAndFeel_V2::drawTooltip (g, text, width, height);
}
} // namespace marvolen
