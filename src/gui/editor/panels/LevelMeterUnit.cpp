/*
 * Draws two peak values as horizontal bars and repaints whenever either value reports a change.
 */
#include "gui/editor/panels/LevelMeterUnit.h"

namespace marvolen
{
namespace
{
// A peak of this size or more fills the bar.
constexpr float fullScalePeak = 1.2f;
constexpr float rightBarTop = 0.59f; // of the height

void paintBar (juce::Graphics& g, juce::Rectangle<float> bar, float peak)
{
    // The square root widens the quiet end: a peak of 0.3 is a quarter of full scale yet fills
    // half the bar. Zero, negative and NaN peaks fail the comparison and draw an empty bar.
    const float level = peak > 0.0f ? std::sqrt (std::min (peak, fullScalePeak) / fullScalePeak) : 0.0f;

    g.setColour (juce::Colour (0xFF0F0F0F));
    g.fillRect (bar);
    g.setColour (juce::Colour (0xBB8FF0DC));
    g.fillRect (bar.withWidth (level * bar.getWidth()));
}
} // namespace

ZuLevelMeterUnit::ZuLevelMeterUnit (const juce::Value& leftPeak, const juce::Value& rightPeak)
    : leftLevelValue (leftPeak), rightLevelValue (rightPeak)
{
    // The members are copies, but a copied juce::Value still refers to the same source, so changes
    // made there reach this listener.
    leftLevelValue.addListener (this);
    rightLevelValue.addListener (this);
    setOpaque (true);
}

void ZuLevelMeterUnit::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    // Trimming this much from the bottom for one bar and from the top for the other leaves each
    // 41% of the height, with a gap of 18% between them.
    const float offset = rightBarTop * area.getHeight();

    g.fillAll (panelBackgroundColour);
    paintBar (g, area.withTrimmedBottom (offset), leftLevelValue.getValue());
    paintBar (g, area.withTrimmedTop (offset), rightLevelValue.getValue());
}
} // namespace marvolen
