/*
 * Paints closed combo boxes and places their text. The shared look fills the background, sets the
 * arrow's colour and then calls drawArrow, so an arrow is drawn in whatever colour is already set.
 * The text label is kept off the right-hand part of the box, where the arrows go.
 */
#include "gui/lookandfeel/menus/FlatMenus.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
void FlatMenuLook::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                 juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (juce::Rectangle (width, height).toFloat(), 1.0f);

    // The alpha given here replaces the one in the box's arrow colour, and it is what dims a
    // disabled box.
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    drawArrow (g, width, height);
}

juce::Font FlatMenuLook::getComboBoxFont (juce::ComboBox& box)
{
    return makeFont (typefaces::bold, rounded (0.8f, box.getHeight()));
}

void FlatMenuLook::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    const int width = box.getWidth(), height = box.getHeight();

    // In a box 100 pixels wide the label ends at 73, clear of both arrows, which begin beyond 80.
    label.setBounds (1, 1, width - rounded (0.28f, width), height - rounded (0.03f, height));
    label.setFont (getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centredLeft);
}

void ZuCLAF_FlatMenu::drawArrow (juce::Graphics& g, int width, int height) const
{
    // Where 3 pixels are cut from each end of a short span the arms would meet or cross, and an odd span would leave
    // one arm a pixel short: the arms are kept equal and at least 2 pixels wide.
    constexpr float rise = 5.0f, smallestHalfWidth = 2.0f;

    // A width of 100 gives a span of 14 around 87 and arms of 4 pixels, from 83 to 91. At 50 the
    // span of 7 would leave arms of half a pixel, so the minimum of 2 applies.
    const int span = truncated (0.14f, width);
    const float centre = static_cast<float> (width - truncated (0.2f, width)) + 0.5f * static_cast<float> (span);
    const float halfWidth = std::max (0.5f * static_cast<float> (span) - 3.0f, smallestHalfWidth);
    const float top = static_cast<float> (height / 2 - 2);

    juce::Path chevron;
    chevron.startNewSubPath (centre - halfWidth, top);
    chevron.lineTo (centre, top + rise);
    chevron.lineTo (centre + halfWidth, top);
    g.strokePath (chevron, juce::PathStrokeType (2.0f));
}

void ZuCLAF_FlatMenu2::drawArrow (juce::Graphics& g, int width, int height) const
{
    const int margin = truncated (0.07f, width);
    const int innerWidth = width - 2 * margin;
    // A width of 100 gives a margin of 7, an inner width of 86 and a side of 11. The triangle then
    // fills the lower 7 rows of that square, from x = 82, with its point down.
    const int side = innerWidth - truncated (0.88f, innerWidth);
    const auto area = juce::Rectangle (width - margin - side, height / 2 - side / 2, side, side)
                          .withTrimmedTop (truncated (0.4f, side));

    juce::Path triangle;
    triangle.addTriangle (area.getCentreX(), area.getBottom(), area.getX(), area.getY(), area.getRight(), area.getY());
    g.fillPath (triangle);
}
} // namespace marvolen
