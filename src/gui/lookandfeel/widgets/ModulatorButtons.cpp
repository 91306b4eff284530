/*
 * Sets up two groups of six buttons, each group tied to the parameter of one modulator slot. The
 * names, parameter id and colours go to the base class at construction. The waveform group also
 * lays its buttons out as three rows of two, and its joined edges have to agree with that grid.
 */
#include "gui/lookandfeel/widgets/ModulatorButtons.h"

namespace marvolen
{
// The temporary SharedLooks of each constructor lasts until the base class holds its own.
LFO_WaveformButton::LFO_WaveformButton (const ParameterTree& tree, int slotIndex)
    : ChoiceButtons (tree, "mod_lfo#_wave"_ids [slotIndex != 0], { "Sin", "Tri", "Up", "Down", "Squ", "Rnd" },
                     { SharedLooks()->lfoWaveButton,
                       { sectionButtonOnColour, displayBackgroundColour, displayBackgroundColour,
                         sectionButtonOnColour.withAlpha (0.4f) } })
{
    constexpr int left = juce::Button::ConnectedOnLeft, right = juce::Button::ConnectedOnRight;
    constexpr int top = juce::Button::ConnectedOnTop, bottom = juce::Button::ConnectedOnBottom;

    // The edges are listed in the order of the choices, two to a row. A new choice or another
    // layout in resized needs this list changed as well.
    for (int wave = 0;
         const int edges : { right | bottom, left | bottom, top | bottom, top | bottom, right | top, left | top })
        getButton (wave++).setConnectedEdges (edges);

    // Tells JUCE to skip whatever lies behind, so the painting has to cover the whole bounds.
    setOpaque (true);
}

void LFO_WaveformButton::resized()
{
    const auto area = getLocalBounds().reduced (1);
    const int width = area.getWidth() / 2;
    const int height = truncated (0.3f, area.getHeight());
    // With a height of 100 the buttons are 29 high and the rows begin at about 5, 36 and 65.
    const int rowTops[] { scaledHeight (0.05f), getHeight() / 2 - height / 2,
                          truncated (0.95f, getHeight()) - 1 - height };

    // Even choices go left and odd ones right, so choice 3 is on the right of the middle row.
    // Three row tops allow for six choices.
    for (int wave = 0; wave < getNumChoices(); ++wave)
        getButton (wave).setBounds (scaledWidth (wave % 2 == 0 ? 0.25f : 0.75f) - width / 2, rowTops[wave / 2], width,
                                    height);
}

// A slot index other than 0 picks the second id of the pair. The first two colours have an alpha
// of zero and are fully transparent.
StepSeq_DirButton::StepSeq_DirButton (const ParameterTree& tree, int slotIndex, bool isStepSequencer)
    : ChoiceButtons (
        tree, (isStepSequencer ? "mod_stepseq#_dir"_ids : "mod_gridseq#_dir"_ids)[slotIndex != 0],
        { ">", "<", "><1", "><2", "R1", "R2" },
        { SharedLooks()->delayModeButton,
          { juce::Colour (0x0012876F), juce::Colour (0x00252525), delayButtonOnColour, juce::Colour (0xFF454545) } })
{
    setOpaque (true);
}

void StepSeq_DirButton::paint (juce::Graphics& g)
{
    // The component is opaque, so the corners outside the rounded rectangle must be filled too.
    g.fillAll (panelBackgroundColour);
    g.setColour (displayBackgroundColour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);
}
} // namespace marvolen
