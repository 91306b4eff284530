#pragma once

#include "gui/lookandfeel/GuiCommon.h"

namespace marvolen
{
/** Two horizontal bars, the left channel on top, that follow the output's peaks. */
class ZuLevelMeterUnit final : public Marvolen_GuiCommon, private juce::Value::Listener
{
public:
    ZuLevelMeterUnit (const juce::Value& leftPeak, const juce::Value& rightPeak);

    void paint (juce::Graphics& g) override;

private:
    void valueChanged (juce::Value&) override { repaint(); }

    juce::Value leftLevelValue, rightLevelValue;
};
} // namespace marvolen
