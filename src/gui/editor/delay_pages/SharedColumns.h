#pragma once

#include "gui/editor/delay_pages/Selectors.h"

// Groups of controls that several delay pages have. Each adds its controls to the page, so that their pop-ups have
// the whole page to open in, and lays them out in a column as high as the page.
namespace marvolen
{
class FeedbackColumn
{
public:
    FeedbackColumn (const ParameterTree& tree, juce::Component& page);

    void setBounds (juce::Rectangle<int> column);

private:
    SharedLooks looks;
    Knob feedbackKnob, lowCutKnob, highCutKnob;
    ModAmountPair feedbackAmounts;
    Toggle crossFeedbackButton;
};

class OutputColumn
{
public:
    OutputColumn (const ParameterTree& tree, juce::Component& page);

    void setBounds (juce::Rectangle<int> column);

private:
    SharedLooks looks;
    Knob panKnob, outputLevelKnob, gainKnob;
    ModAmountPair panAmounts, levelAmounts;
    SimpleDelayPanPrePostButton panPrePostSelector;
};

struct TimeParameters
{
    ParamId time, range, sync;
    std::array<ParamId, 2> modAmounts;
};

/** One delay line's time, with a read-out of the time that is heard. */
class TimeControls
{
public:
    TimeControls (const ParameterTree& tree, juce::Component& page, const TimeParameters& ids,
                  DelayTimeTab::Captions captions = DelayTimeTab::Captions::initials);

    /** Puts the knob at that place, and its modulation amounts and the read-out under it. */
    void placeKnob (juce::Rectangle<int> bounds, int pageHeight, juce::Rectangle<int> readoutSize);

    /** Stacks everything in a narrow column, but for the sync switch: returns the row left free for switches. */
    juce::Rectangle<int> stackIn (juce::Rectangle<int> column, float readoutMarginRatio, float tabTopRatio);

private:
    SharedLooks looks;
    ModAmountPair timeAmounts;
    Readout timeReadout;
    ParameterWatcher watcher;

public:
    Knob timeKnob;
    Toggle syncButton;
    DelayTimeTab timeTab;
};

/** A narrow column of time controls, with the sync and ping-pong switches joined as a pair. */
class TimeColumn
{
public:
    TimeColumn (const ParameterTree& tree, juce::Component& page, const TimeParameters& ids, ParamId pingPong);

    void setBounds (juce::Rectangle<int> column, float readoutMarginRatio = 0.13f);

    /** Takes back the pixel that the ping-pong switch has more in a column of odd width. */
    void equaliseSwitches();

private:
    TimeControls time;
    Toggle pingPongButton;
};
} // namespace marvolen
