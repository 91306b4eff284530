#pragma once

#include "gui/lookandfeel/GuiCommon.h"

namespace marvolen
{
/** A picture of the LFO's wave with a marker that travels along it. The random wave is a line at its current level. */
class LFO_WaveformDisp final : public Marvolen_GuiCommon, private juce::Value::Listener
{
public:
    /** By the value of the LFO's wave parameter, 0 to 5. */
    void setWaveform (int waveIndex);

    /** The phase, 0 to 1. Each change of it redraws the display. */
    void attachPhaseValue (const juce::Value& phase);

    /** The LFO's output, 0.5 to 1 for the random wave, which alone shows it. */
    void attachRandomValue (const juce::Value& output);

    void paint (juce::Graphics& g) override;

private:
    enum class Wave
    {
        sine,
        triangle,
        rampUp,
        rampDown,
        square,
        random
    };

    void valueChanged (juce::Value&) override { repaint(); }

    juce::Path wavePath() const;
    float randomFractionFromTop() const;

    /** In fractions of the display's width and height. */
    juce::Point<float> markerPosition() const;

    Wave wave = Wave::sine;
    juce::Value phaseValue, randomValue;
};
} // namespace marvolen
