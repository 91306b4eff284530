/*
 * Paints a slider as a flat box: background, translucent bar, then name and value on top, with an
 * outline under the mouse.
 */
#include "gui/lookandfeel/knobs/NumbBoxSlider.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
namespace
{
juce::String readout (const juce::String& name, double value)
{
    // The trailing space belongs to the name and also separates it from the number: 0.5 reads
    // "Smth 50".
    if (name == "Smth ")
        return name + juce::String (juce::roundToInt (value * 100.0));

    // A percentage ends at 99 here.
    return name + juce::String (juce::roundToInt (value * 99.0)) + "%";
}
} // namespace

void ZuCLAF_NumbBoxSlider::drawKnob (juce::Graphics& g, const PaintedKnob& knob) const
{
    const auto bounds = knob.slider.getLocalBounds();
    const double value = knob.slider.getValue();

    g.fillAll (knob.slider.findColour (juce::Slider::backgroundColourId));
    g.setColour (knob.ringColour().brighter (0.3f).withAlpha (0.25f));
    // The value itself serves as the fraction, so 0.25 fills 20 of 80 pixels.
    g.fillRect (bounds.withWidth (static_cast<int> (bounds.getWidth() * value)));

    g.setFont (makeFont (typefaces::medium, truncated (0.75f, bounds.getHeight())));
    g.setColour (knob.textColour());
    drawFittedLine (g, readout (knob.slider.getName(), value), bounds);

    // Unlike isHovered, this ignores the enabled state, so a disabled slider gets the outline too.
    if (knob.slider.isMouseOverOrDragging())
    {
        g.setColour (knob.ringColour());
        g.drawRect (bounds);
    }
}
} // namespace marvolen
