/*
 * Lays out and paints the strip along the top of a slot panel, with every measure taken as a
 * fraction of the panel's current size. The bounds methods answer for the size at the moment of
 * the call, so a derived panel has to ask again after a resize. Painting fills the whole component
 * before anything else, which the opaque flag set in the constructor requires.
 */
#include "gui/editor/panels/SlotPanel.h"

namespace marvolen
{
SlotPanel::SlotPanel (juce::String slotTitle) : title (std::move (slotTitle))
{
    setOpaque (true);
}

juce::Rectangle<int> SlotPanel::powerSwitchBounds() const
{
    // Both sides come from the height, so the switch stays square at any width: a height of 200
    // gives 22.6, rounded to 23.
    const int side = scaledHeight (0.113f);
    return { scaledWidth (0.025f), scaledHeight (0.033f), side, side };
}

juce::Rectangle<int> SlotPanel::titleRowBounds (int x, int width) const
{
    return { x, scaledHeight (0.029f), width, scaledHeight (0.113f) };
}

void SlotPanel::addTitleButton (juce::TextButton& button, const char* id, juce::LookAndFeel& look,
                                std::function<void()> onClick)
{
    const ButtonColours colours { juce::Colour (0xFF0F0F0F), titleControlColour, juce::Colour (0xFFDDDDDD),
                                  juce::Colour (0xFF757575) };

    button.setComponentID (id);
    ButtonStyle { look, colours }.applyTo (button);
    button.onClick = std::move (onClick);
    addAndMakeVisible (button);
}

void SlotPanel::paint (juce::Graphics& g)
{
    const auto titleBar = getLocalBounds().withHeight (titleBarHeight());

    g.fillAll (panelBackgroundColour);
    g.setColour (panelTitleBarColour);
    g.fillRect (titleBar);

    auto textArea = titleBar.withTrimmedTop (std::max (truncated (0.05f, titleBar.getHeight()), 2));
    // The right cut is a share of what the left cut leaves: 310 pixels lose 34, then 184 of the
    // remaining 276, and the title gets 92.
    textArea.removeFromLeft (truncated (0.11f, textArea.getWidth()));
    textArea.removeFromRight (truncated (0.67f, textArea.getWidth()));
    // This moves the area without changing its height, so the trim above affects only how tall the
    // text may be.
    textArea.setY (scaledHeight (0.0076f));

    // A very small panel gives a height of 0 here; the lower limit keeps the font height positive.
    const auto fontHeight = std::clamp (static_cast<float> (truncated (0.7f, textArea.getHeight())), 0.1f, 10000.0f);
    g.setColour (panelTitleTextColour);
    g.setFont (makeFont (typefaces::bold, fontHeight));
    drawFittedLine (g, title, textArea, juce::Justification::left);
}
} // namespace marvolen
