#pragma once

#include "gui/editor/delay_pages/DelayModePanelBase.h"

namespace marvolen
{
/** The times of lines A and B in seven-segment digits. */
class PMDelay_TimeDispPanel final : public Marvolen_GuiCommon
{
public:
    PMDelay_TimeDispPanel();

    void setTimes (float millisecondsA, float millisecondsB);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    Readout readoutA { looks->pmDelayTimeDispLabel }, readoutB { looks->pmDelayTimeDispLabel };
};

/** The pitch-modulated mode: two lines, each with a time, a feedback path and a place in the mix of its own. */
class PMDelayPanel final : public Marvolen_DelayModePanelBase
{
public:
    explicit PMDelayPanel (const ParameterTree& tree);

    void resized() override;

private:
    struct Line
    {
        Line (const ParameterTree& tree, PMDelayPanel& page, std::size_t index, const juce::String& letter);

        Knob timeKnob, feedbackKnob, hiCutKnob, mixKnob;
        ModAmountPair timeAmounts, feedbackAmounts;
        Toggle phaseInvertButton;
        DelaySlider panSlider;
    };

    std::vector<Section> getSections() const override;
    void showTimes (const ParameterTree& tree);
    void layOutDelay (juce::Rectangle<int> column);
    void layOutAdjust (juce::Rectangle<int> column, juce::Rectangle<int> timeKnob);
    void layOutFeedback (juce::Rectangle<int> column);
    void layOutMix (juce::Rectangle<int> column);

    Line lineA, lineB;
    PMDelay_TimeDispPanel timeDisplay;
    Knob adjustKnob;
    Readout adjustReadout;
    Toggle linkButton, holdButton, holdReverseButton;
    PMDelay_TimeMulButton timeMulSelector;
    OutputColumn output;
    ParameterWatcher timeWatcher;
};
} // namespace marvolen
