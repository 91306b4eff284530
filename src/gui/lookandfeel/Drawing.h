#pragma once

#include "gui/lookandfeel/Fonts.h"

// Small steps that the looks and the panels draw with.
namespace marvolen
{
/** The fraction of a length in whole pixels, cut off. */
constexpr int truncated (float fraction, int pixels)
{
    return static_cast<int> (fraction * static_cast<float> (pixels));
}

/** The fraction of a length in whole pixels, to the nearest; a half goes to the even one. */
inline int rounded (float fraction, int pixels)
{
    return juce::roundToInt (fraction * static_cast<float> (pixels));
}

/** One line in the current font and colour. It is squeezed to 0.3 of its width before it is shortened. */
inline void drawFittedLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                            juce::Justification justification = juce::Justification::centred)
{
    g.drawFittedText (text, area, justification, 1, 0.3f);
}

/** Marks the four corners of the area in the current colour. */
void drawCornerBrackets (juce::Graphics& g, juce::Rectangle<int> area, int length, float thickness);
} // namespace marvolen
