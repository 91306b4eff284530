#pragma once

#include "gui/editor/delay_pages/DelayModePanelBase.h"

namespace marvolen
{
/** The eight tap switches in two columns, above buttons that roll a pattern and switch all of them on. */
class MTapDelay_TapOnOffButton final : public Marvolen_GuiCommon
{
public:
    explicit MTapDelay_TapOnOffButton (const ParameterTree& tree);

    void resized() override;

private:
    juce::OwnedArray<Toggle> tapButtons;
    juce::TextButton randomButton { "Rnd" }, resetButton { "Rst" };
};

/** One delay line, read at eight taps. */
class MTapDelayPanel final : public FeedbackDelayPage
{
public:
    explicit MTapDelayPanel (const ParameterTree& tree);

private:
    void layOutModeControls() override;

    TimeControls time;
    Knob spreadKnob;
    MTapDelay_TapOnOffButton tapPanel;
};
} // namespace marvolen
