/*
 * Records each change of the attached level as the next point of a path, which paint then fills
 * and strokes. The first resize starts the path at the bottom left; after that, every 128th value
 * clears it and starts a new sweep.
 */
#include "gui/lookandfeel/widgets/SignalDisp.h"

namespace marvolen
{
namespace
{
const juce::Colour traceFillColour { 0x5578EDD7 };
const juce::Colour traceLineColour { 0xFF62EAD1 };
} // namespace

EnvF_SignalDisp::EnvF_SignalDisp()
{
    setOpaque (true);
}

void EnvF_SignalDisp::attachLevelValue (const juce::Value& level)
{
    levelValue.referTo (level);
    levelValue.addListener (this);
}

void EnvF_SignalDisp::resized()
{
    traceArea = getLocalBounds().reduced (scaledWidth (0.02f), scaledHeight (0.05f)).withZeroOrigin().toFloat();

    if (std::exchange (restartPending, false))
        restartTrace (1.0f);
}

void EnvF_SignalDisp::paint (juce::Graphics& g)
{
    // The line from the newest point back to the start belongs to the fill alone, so a copy is
    // closed and the stroke keeps the open trace.
    auto outline = tracePath;
    outline.closeSubPath(); // the software renderer does not close a path that it fills

    g.fillAll (displayBackgroundColour);
    g.setColour (traceFillColour);
    g.fillPath (outline);
    g.setColour (traceLineColour);
    g.strokePath (tracePath, juce::PathStrokeType (std::max (1.0f, scaledWidthF (0.02f))));
}

void EnvF_SignalDisp::valueChanged (juce::Value&)
{
    traceIndex = (traceIndex + 1) % pointCount;

    // Comes before the field is updated below, so the new sweep starts at the height where the
    // last one ended.
    if (traceIndex == 0)
        restartTrace (lastFractionFromTop);

    const float fractionFromTop = 1.0f - static_cast<float> (levelValue.getValue());
    lastFractionFromTop = std::max (0.0001f, fractionFromTop);
    tracePath.lineTo (traceArea.getRelativePoint (static_cast<float> (traceIndex) / pointCount, fractionFromTop));
    repaint();
}

void EnvF_SignalDisp::restartTrace (float fractionFromTop)
{
    tracePath.clear();
    tracePath.startNewSubPath (traceArea.getRelativePoint (0.0f, fractionFromTop));
}
} // namespace marvolen
