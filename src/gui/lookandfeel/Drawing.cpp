/*
 * Draws an L at each corner of an area, collecting the four open strokes in one path that is
 * stroked once.
 */
#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
void drawCornerBrackets (juce::Graphics& g, juce::Rectangle<int> area, int length, float thickness)
{
    juce::Path brackets;

    // The right and bottom edges carry a negative length, so a positive length makes every arm
    // point inwards.
    for (const auto& [x, dx] : { std::pair { area.getX(), length }, { area.getRight(), -length } })
    {
        for (const auto& [y, dy] : { std::pair { area.getY(), length }, { area.getBottom(), -length } })
        {
            const auto corner = juce::Point (x, y);
            brackets.startNewSubPath (corner.translated (0, dy).toFloat());
            brackets.lineTo (corner.toFloat());
            brackets.lineTo (corner.translated (dx, 0).toFloat());
        }
    }

    g.strokePath (brackets, juce::PathStrokeType (std::max (1.0f, thickness)));
}
} // namespace marvolen
