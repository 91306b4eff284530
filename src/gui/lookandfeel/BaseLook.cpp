/*
 * Serves the embedded typefaces to the looks derived from it and draws the bubble that holds a
 * slider's value. All instances share one set of typefaces.
 */
#include "gui/lookandfeel/BaseLook.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
juce::Typeface::Ptr Marvolen_CLAF_Base::getTypefaceForFont (const juce::Font& font)
{
    // Only the name counts, so a bold or italic style on the font does not change the result.
    return embeddedTypefaces->find (font.getTypefaceName());
}

juce::Font Marvolen_CLAF_Base::getSliderPopupFont (juce::Slider& slider)
{
    return makeFont (typefaces::medium, rounded (0.18f, slider.getHeight()));
}

void Marvolen_CLAF_Base::drawBubble (juce::Graphics& g, juce::BubbleComponent&, const juce::Point<float>& tip,
                                     const juce::Rectangle<float>& body)
{
    // The smallest limit wins: a body of 60 by 30 gives 15, 12 and 6, so the arrow's base is 6.
    const float arrowBase = std::min ({ 15.0f, 0.2f * body.getWidth(), 0.2f * body.getHeight() });

    juce::Path bubble;
    bubble.addBubble (body.reduced (0.5f), body.getUnion ({ tip.x, tip.y, 1.0f, 1.0f }), tip, 1.0f, arrowBase);

    g.setColour (juce::Colour (0xC5000000));
    g.fillPath (bubble);
    g.setColour (juce::Colour (0xFFAAAAAA));
    g.strokePath (bubble, juce::PathStrokeType (1.0f));
}
} // namespace marvolen
