#include "gui/editor/delay_pages/MTapDelayPanel.h"

namespace marvolen
{
MTapDelay_TapOnOffButton::MTapDelay_TapOnOffButton (const ParameterTree& tree)
{
    constexpr int left = juce::Button::ConnectedOnLeft, right = juce::Button::ConnectedOnRight;
    constexpr int top = juce::Button::ConnectedOnTop, bottom = juce::Button::ConnectedOnBottom;

    for (const int edges : { right | bottom, left | bottom, top | bottom, top | bottom, top | bottom, top | bottom,
                             right | top, left | top })
    {
        const int tap = tapButtons.size();
        addAndMakeVisible (
            tapButtons.add (std::make_unique<Toggle> (tree, "mtap_tap1"_id + tap, "Tap" + juce::String (tap + 1),
                                                      delaySwitchStyle (looks->tapOnOffButton), edges)));
    }

    for (auto* button : { &randomButton, &resetButton })
    {
        litTextStyle (looks->rndRstButton2, juce::Colour (0x4C35E3C1)).applyTo (*button);
        addAndMakeVisible (button);
    }

    randomButton.onClick = [this]
    {
        juce::Random random;

        for (auto* tap : tapButtons)
            tap->setToggleState (random.nextBool(), juce::sendNotification);
    };

    resetButton.onClick = [this]
    {
        for (auto* tap : tapButtons)
            tap->setToggleState (true, juce::sendNotification);
    };
}

void MTapDelay_TapOnOffButton::resized()
{
    const int rows = tapButtons.size() / 2;
    const int cellWidth = getWidth() / 2;
    const int cellHeight = (getHeight() - scaledHeight (0.18f)) / rows;

    for (int tap = 0; tap < tapButtons.size(); ++tap)
        tapButtons[tap]->setBounds (tap % 2 * cellWidth, tap / 2 * cellHeight, cellWidth, cellHeight);

    const int commandsTop = rows * cellHeight + std::max (scaledHeight (0.02f), 1);
    const auto command = juce::Rectangle (0, commandsTop, cellWidth, 0).withBottom (getHeight() - 1);
    randomButton.setBounds (command);
    resetButton.setBounds (command.withX (cellWidth));
}

MTapDelayPanel::MTapDelayPanel (const ParameterTree& tree)
    : FeedbackDelayPage (tree, "DELAY"),
      time (tree, *this, { "mtap_delaytime"_id, "mtap_timerange"_id, "mtap_timesync"_id, "mtap_timemod#"_ids }),
      spreadKnob (tree, "mtap_spread"_id, "Spread", delayKnobStyle (*looks), DisplayType::tapTiming), tapPanel (tree)
{
    addAllTo (*this, spreadKnob, tapPanel);
}

void MTapDelayPanel::layOutModeControls()
{
    const auto switchRow = time.stackIn (modeHalf (0), 0.13f, 0.838f);
    const auto knob = time.timeKnob.getBounds();
    time.syncButton.setBounds (knob.reduced (truncated (0.02f, knob.getWidth()), 0)
                                   .withY (switchRow.getY())
                                   .withHeight (truncated (0.22f, knob.getHeight())));

    const auto tapColumn = modeHalf (1);
    spreadKnob.setBounds (knob.translated (tapColumn.getX(), 0));
    tapPanel.setBounds (tapColumn.reduced (truncated (0.12f, tapColumn.getWidth()), 0)
                            .withTrimmedTop (scaledHeight (0.535f))
                            .withTrimmedBottom (scaledHeight (0.03f)));
}
} // namespace marvolen
