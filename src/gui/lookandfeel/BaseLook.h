#pragma once

#include "gui/lookandfeel/Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace marvolen
{
/** The base of every look: the embedded fonts, and the bubble in which a slider shows its value. */
class Marvolen_CLAF_Base : public juce::LookAndFeel_V4
{
public:
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;
    juce::Font getSliderPopupFont (juce::Slider& slider) override;
    void drawBubble (juce::Graphics& g, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;

private:
    juce::SharedResourcePointer<EmbeddedTypefaces> embeddedTypefaces;
};
} // namespace marvolen
