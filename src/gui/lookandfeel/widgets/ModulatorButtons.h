#pragma once

#include "gui/lookandfeel/controls/ChoiceButtons.h"

namespace marvolen
{
/** Chooses an LFO's wave: three rows of two buttons. */
class LFO_WaveformButton : public ChoiceButtons
{
public:
    LFO_WaveformButton (const ParameterTree& tree, int slotIndex);

    void paint (juce::Graphics& g) override { g.fillAll (delaySectionBackgroundColour); }
    void resized() override;
};

/** Chooses the direction in which a step or grid sequencer plays. */
class StepSeq_DirButton : public ChoiceButtons
{
public:
    StepSeq_DirButton (const ParameterTree& tree, int slotIndex, bool isStepSequencer);

    void paint (juce::Graphics& g) override;
    void resized() override { layOutGrid ({ getWidth() / getNumChoices(), getHeight() }, getNumChoices()); }
};
} // namespace marvolen
