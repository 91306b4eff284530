/*
 * Lays out a delay page with a single time, an offset and a ping-pong switch. The time controls
 * add themselves to the page, and layOutModeControls() places them together with the page's own
 * two controls inside the mode area.
 */
#include "gui/editor/delay_pages/SimpleDelayPanel.h"

namespace marvolen
{
SimpleDelayPanel::SimpleDelayPanel (const ParameterTree& tree)
    : FeedbackDelayPage (tree, "DELAY"),
      time (tree, *this, { "simple_delaytime"_id, "simple_timerange"_id, "simple_timesync"_id, "simple_timemod#"_ids },
            DelayTimeTab::Captions::words),
      offsetKnob (tree, "simple_timeoffset"_id, "Offset", delayKnobStyle (*looks), DisplayType::tapTiming),
      pingPongButton (tree, "simple_timepingpong"_id, "PingPong", delaySwitchStyle (looks->delayPanelButton))
{
    addAllTo (*this, offsetKnob, pingPongButton);
}

void SimpleDelayPanel::layOutModeControls()
{
    const int width = modeArea().getWidth();
    const auto leftKnob =
        knobBounds (truncated (0.125f, width), truncated (0.18f, getHeight()), truncated (0.29f, width));
    // Mirrors the left knob: at a width of 400 they span about 50 to 166 and 234 to 350.
    const auto rightKnob = leftKnob.withRightX (truncated (0.875f, width));

    time.placeKnob (leftKnob, getHeight(), { truncated (0.4f, width), scaledHeight (0.08f) });
    offsetKnob.setBounds (rightKnob);

    const int gap = scaledHeight (0.05f);
    const auto sync =
        rightKnob.withY (rightKnob.getBottom() + gap).withHeight (truncated (0.22f, rightKnob.getHeight()));
    time.syncButton.setBounds (sync);
    pingPongButton.setBounds (sync.withY (sync.getBottom() + gap));

    const auto inner = modeArea().reduced (truncated (0.06f, width), scaledHeight (0.06f));
    // The trim sets the height, 88% - 78% = 10%, and withY then moves the tab to 85%.
    time.timeTab.setBounds (inner.withTrimmedTop (scaledHeight (0.78f)).withY (scaledHeight (0.85f)));
}
} // namespace marvolen
