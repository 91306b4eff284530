/*
 * Paints labels in six styles, each replacing JUCE's own label painting altogether. A font set on
 * the label therefore has no effect here: the typeface is fixed by the style and the text height
 * follows the label's height. Colours come from the label, except in the two delay time displays,
 * which share one readout colour.
 */
#include "gui/lookandfeel/labels/Labels.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
namespace
{
const juce::Colour readoutColour { 0xFF62EACE };

juce::Rectangle<int> textArea (const juce::Label& label)
{
    // With JUCE's default border of 1 pixel above and below and 5 at the sides, a label of 60 by
    // 20 leaves 50 by 18 for the text.
    return label.getBorderSize().subtractedFrom (label.getLocalBounds());
}

void useFont (juce::Graphics& g, const juce::Label& label, const char* typeface, float height)
{
    g.setFont (makeFont (typeface, height));
    g.setColour (label.findColour (juce::Label::textColourId));
}
} // namespace

void Marvolen_PanelSectionLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    useFont (g, label, typefaces::bold, 0.9f * label.getHeight());
    // Keeps to one line and may squeeze the text to half its width before it is cut short.
    g.drawFittedText (label.getText(), textArea (label), juce::Justification::centred, 1, 0.5f);
}

void Marvolen_CLAF_DelayModeTabLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    useFont (g, label, typefaces::bold, 0.61f * label.getHeight());
    drawFittedLine (g, label.getText(), textArea (label));
}

void ZuCLAF_NormalLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    useFont (g, label, typefaces::medium, truncated (0.8f, label.getHeight()));
    drawFittedLine (g, label.getText(), label.getLocalBounds());
}

void ZuCLAF_StepLedLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));
}

void ZuCLAF_TimeDispLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const int height = label.getHeight();

    g.setFont (makeFont (typefaces::bold, rounded (0.93f, height)));
    g.setColour (readoutColour.withAlpha (0.6f));
    drawFittedLine (g, label.getText(), textArea (label));

    g.setColour (readoutColour.withAlpha (0.3f));
    drawCornerBrackets (g, label.getLocalBounds(), truncated (0.3f, height), 0.15f * height);
}

void ZuCLAF_PMDelay_TimeDispLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto area = label.getLocalBounds().reduced (1);

    g.setFont (makeFont (typefaces::sevenSegment, rounded (0.65f, label.getHeight())));
    g.setColour (readoutColour.withAlpha (0.33f));
    // The dim digits go first and the value over them. Both use the same font and area, so they
    // coincide when the text is as wide as three digits.
    drawFittedLine (g, "888", area);
    g.setColour (readoutColour);
    drawFittedLine (g, label.getText(), area);
}
} // namespace marvolen
