#pragma once

#include "gui/lookandfeel/GuiCommon.h"

namespace marvolen
{
/** The envelope follower's level as a trace that sweeps from left to right, one point for each new level. */
class EnvF_SignalDisp final : public Marvolen_GuiCommon, private juce::Value::Listener
{
public:
    EnvF_SignalDisp();

    /** Follows this level, 0 to 1, from now on. */
    void attachLevelValue (const juce::Value& level);

    void resized() override;
    void paint (juce::Graphics& g) override;

private:
    static constexpr int pointCount = 128; // in one sweep

    void valueChanged (juce::Value&) override;
    void restartTrace (float fractionFromTop);

    juce::Value levelValue;
    juce::Path tracePath;
    juce::Rectangle<float> traceArea; // at the origin, so the margins lie at the right and at the bottom
    int traceIndex = 0;
    float lastFractionFromTop = 1.0f;
    bool restartPending = true;
};
} // namespace marvolen
