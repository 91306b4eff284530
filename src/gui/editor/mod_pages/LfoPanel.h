#pragma once

#include "gui/editor/mod_pages/ModPage.h"
#include "gui/lookandfeel/widgets/ModulatorButtons.h"
#include "gui/lookandfeel/widgets/WaveformDisp.h"

namespace marvolen
{
/** The LFO's wave, rate, sync and phase, beside a picture of the wave with a marker that follows the phase. */
class LfoPanel final : public ModPage
{
public:
    LfoPanel (const ParameterTree& tree, const juce::Value& phase, const juce::Value& output, int slotIndex);

    void randomizeOrReset (const juce::String& command) override;
    void resized() override;

private:
    const std::size_t slot;
    LFO_WaveformButton waveButtons;
    Knob rateKnob, phaseKnob;
    Toggle syncButton;
    LFO_WaveformDisp waveDisplay;
    ParameterWatcher watcher;
};
} // namespace marvolen
