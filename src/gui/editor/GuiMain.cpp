/*
 * Places the panels and paints what lies behind them. Both resized and paint work out an
 * EditorLayout from the current size, so nothing is cached and the two agree. The output panel and
 * the top bar also receive the listener for command buttons.
 */
#include "gui/editor/GuiMain.h"

#include "gui/editor/EditorLayout.h"

namespace marvolen
{
namespace
{
constexpr float frameLineRatio = 0.006f; // of the width

/** A rectangle whose bottom right corner is cut off, by so much along each side. */
juce::Path withCutCorner (juce::Rectangle<float> area, float cutWidth, float cutHeight)
{
    juce::Path path;
    path.startNewSubPath (area.getTopLeft());
    path.lineTo (area.getTopRight());
    // With the right edge at 100, the bottom at 50 and both cuts 10, the slanted edge runs from
    // (100, 40) to (90, 50).
    path.lineTo (area.getRight(), area.getBottom() - cutHeight);
    path.lineTo (area.getRight() - cutWidth, area.getBottom());
    path.lineTo (area.getBottomLeft());
    path.closeSubPath();
    return path;
}
} // namespace

Marvolen_GuiMain::Marvolen_GuiMain (MarvolenAudioProcessor& processor, juce::Button::Listener& commands)
    : delayPanel (processor.getValueTreeState()), outputPanel (processor, commands),
      duckerPanel (processor), modPanels { Marvolen_ModPanelMain (processor, 0), Marvolen_ModPanelMain (processor, 1) },
      fxPanels { Marvolen_FxPanelMain (processor.getValueTreeState(), 0),
                 Marvolen_FxPanelMain (processor.getValueTreeState(), 1) },
      topBar (processor, commands)
{
    addAndMakeVisible (delayPanel);
    addAndMakeVisible (outputPanel);
    addAndMakeVisible (duckerPanel);

    for (auto& panel : modPanels)
        addAndMakeVisible (panel);

    for (auto& panel : fxPanels)
        addAndMakeVisible (panel);

    // Added last, so it lies in front of the panels.
    addAndMakeVisible (topBar);
    // JUCE paints nothing behind an opaque component, so paint has to cover every pixel; its
    // fillAll does that.
    setOpaque (true);
}

void Marvolen_GuiMain::resized()
{
    const EditorLayout layout (getWidth(), getHeight());

    delayPanel.setBounds (layout.delay);
    outputPanel.setBounds (layout.output);
    duckerPanel.setBounds (layout.ducker);

    for (std::size_t slot = 0; slot < modPanels.size(); ++slot)
        modPanels[slot].setBounds (layout.modSlots[slot]);

    for (std::size_t slot = 0; slot < fxPanels.size(); ++slot)
        fxPanels[slot].setBounds (layout.fxSlots[slot]);

    // Reaches from the window's top edge to the strip's foot, so the bar also covers the margin
    // around the painted strip.
    topBar.setBounds (getLocalBounds().withBottom (layout.topStrip.getBottom()));
}

void Marvolen_GuiMain::paint (juce::Graphics& g)
{
    const EditorLayout layout (getWidth(), getHeight());

    g.fillAll (editorBackgroundColour);
    g.setColour (editorAccentColour);
    g.fillRect (layout.topStrip);
    // Strokes in the colour set last, so it must come before the change to the panel colour.
    paintFrame (g);

    const auto backdrop = layout.duckerBackdrop.toFloat();
    const float cut = 0.05f * backdrop.getWidth();
    g.setColour (panelBackgroundColour);
    g.fillPath (withCutCorner (backdrop, cut, cut));
}

void Marvolen_GuiMain::paintFrame (juce::Graphics& g) const
{
    // A stroke is centred on its path. Half the line's width is added to the margin so that the
    // line's outer edge, not its middle, lies at the margin.
    const int inset = EditorLayout::marginFor (getWidth()) + std::max (2, scaledWidth (frameLineRatio * 0.5f));
    const auto frame = getLocalBounds().reduced (inset).toFloat();

    // The cut's ends are given as shares of the window, then turned into lengths from the frame's
    // own edges. At a width of 1030 the frame ends at 1023 and the cut begins near 1002, so it is
    // about 21 wide.
    g.strokePath (
        withCutCorner (frame, frame.getRight() - scaledWidthF (0.973f), frame.getBottom() - scaledHeightF (0.958f)),
        juce::PathStrokeType (std::max (2.0f, scaledWidthF (frameLineRatio))));
}
} // namespace marvolen
