/*
 * Builds and places the control groups that delay pages share. The groups are plain objects, not
 * components: their constructors add the controls to the page, and the page has to pass them a
 * column whenever its size changes. KnobRow gives the feedback and output columns the same upper
 * row, so that their knobs line up across the page. For a time, a watcher turns the knob, range
 * and sync parameters into the read-out's text, while placeKnob() and stackIn() arrange the
 * controls around the knob.
 */
#include "gui/editor/delay_pages/SharedColumns.h"

#include "dsp/DelayTimes.h"
#include "gui/lookandfeel/ValueTexts.h"

namespace marvolen
{
namespace
{
/** The upper row of the feedback and output columns. */
struct KnobRow
{
    // The x positions follow the column, but the heights count from 0, so a column has to start at
    // the top of the page. In a column 200 wide the knobs are about 64 wide and run from 20 to 84
    // and from 116 to 180.
    explicit KnobRow (juce::Rectangle<int> column)
        : height (column.getHeight()),
          left (knobBounds (column.getX() + truncated (0.1f, column.getWidth()), truncated (0.17f, height),
                            truncated (0.32f, column.getWidth()))),
          right (left.withRightX (column.getX() + truncated (0.9f, column.getWidth()))),
          amountsTop (left.getBottom() + rounded (0.022f, height)),
          amountsBottom (amountsTop + truncated (0.465f, left.getWidth()))
    {
    }

    // Takes the x and width from the given knob and the height from the row, so amounts under
    // either knob sit level.
    juce::Rectangle<int> amountsUnder (juce::Rectangle<int> knob) const
    {
        return knob.withY (amountsTop).withBottom (amountsBottom);
    }

    // The order of these members matters: each is initialised from those declared before it.
    const int height;
    const juce::Rectangle<int> left, right;
    const int amountsTop, amountsBottom;
};

// The knob's value has two meanings: with sync on it selects a tempo division, otherwise a time
// within the chosen range.
juce::String timeText (const ParameterTree& tree, const TimeParameters& ids)
{
    const float knob = plainValueOf (tree, ids.time);

    if (isSwitchedOn (tree, ids.sync))
        return std::string (tempoDivisionAt (knob).name);

    // The text is cut off, not rounded, so a round time that the curve misses by a hair would read 29.99 ms.
    constexpr double curveTolerance = 1.0000005;
    // Seconds times 100000 are hundredths of a millisecond, which floor cuts to a whole number.
    // For 0.02999999 s the tolerance lifts 2999.999 to 3000.0005, and the text says 30 ms. A time
    // of 0.123456 s comes to 12345 and so to 123.45 ms.
    const double seconds = curveTolerance * freeDelaySeconds (choiceOf (tree, ids.range), knob);
    return generalText (std::floor (seconds * 100000.0) * 0.01) + " ms";
}
} // namespace

// looks is declared ahead of the controls because their initialisers take their styles from it.
FeedbackColumn::FeedbackColumn (const ParameterTree& tree, juce::Component& page)
    : feedbackKnob (tree, "delayshared_feedback"_id, "Level", delayKnobStyle (*looks), DisplayType::feedback),
      lowCutKnob (tree, "delayshared_fbhp"_id, "Lo Cut", delayKnobStyle (*looks), DisplayType::lowCut),
      highCutKnob (tree, "delayshared_fblp"_id, "Hi Cut", delayKnobStyle (*looks), DisplayType::highCut),
      feedbackAmounts (tree, "delayshared_fbmod#"_ids, delayModAmountColours),
      crossFeedbackButton (tree, "delayshared_xfeedback"_id, "XFB", delaySwitchStyle (looks->delayPanelButton))
{
    addAllTo (page, feedbackKnob, feedbackAmounts, crossFeedbackButton, lowCutKnob, highCutKnob);
}

void FeedbackColumn::setBounds (juce::Rectangle<int> column)
{
    const KnobRow row (column);
    const int filtersTop = row.amountsBottom + rounded (0.045f, row.height);

    feedbackKnob.setBounds (row.left);
    feedbackAmounts.setBounds (row.amountsUnder (row.left));
    // Fills the right-hand place of the upper row, where the output column has its second knob, at
    // a little under half of a knob's height.
    crossFeedbackButton.setBounds (
        row.right.withY (rounded (0.29f, row.height)).withHeight (truncated (0.46f, row.right.getHeight())));
    // The filter knobs keep the size and x of the upper row and change in height alone.
    lowCutKnob.setBounds (row.left.withY (filtersTop));
    highCutKnob.setBounds (row.right.withY (filtersTop));
}

OutputColumn::OutputColumn (const ParameterTree& tree, juce::Component& page)
    : panKnob (tree, "delaymain_pan"_id, "Pan", { looks->delayPanelFlatKnobBi, delayKnobColours, true },
               DisplayType::pan),
      outputLevelKnob (tree, "delaymain_out"_id, "Level", delayKnobStyle (*looks), DisplayType::delayLevel),
      gainKnob (tree, "delaymain_gain"_id, "Gain", delayKnobStyle (*looks), DisplayType::delayGain),
      panAmounts (tree, "delaymain_panmod#"_ids, delayModAmountColours),
      levelAmounts (tree, "delaymain_outmod#"_ids, delayModAmountColours), panPrePostSelector (tree)
{
    addAllTo (page, panKnob, panAmounts, panPrePostSelector, outputLevelKnob, levelAmounts, gainKnob);
}

void OutputColumn::setBounds (juce::Rectangle<int> column)
{
    const KnobRow row (column);
    // Keeps at least two pixels between the amounts and the selector's arrow on a small page.
    const int selectorTop = row.amountsBottom + std::max (rounded (0.03f, row.height), 2);

    panKnob.setBounds (row.left);
    panAmounts.setBounds (row.amountsUnder (row.left));
    // Fixes the top and bottom separately, so the selector takes up whatever height remains down
    // to 93%.
    panPrePostSelector.setBounds (row.left.withY (selectorTop).withBottom (rounded (0.93f, row.height)));
    outputLevelKnob.setBounds (row.right);
    levelAmounts.setBounds (row.amountsUnder (row.right));
    gainKnob.setBounds (row.right.withY (rounded (0.64f, row.height)));
}

// The watcher is declared after the read-out but before the knob and switches, so its callback may
// touch the read-out and must leave the others alone. It copies ids, because a caller may pass a
// temporary, and refers to the tree, which has to outlive this object.
TimeControls::TimeControls (const ParameterTree& tree, juce::Component& page, const TimeParameters& ids,
                            DelayTimeTab::Captions captions)
    : timeAmounts (tree, ids.modAmounts, delayModAmountColours), timeReadout (looks->timeDispLabel),
      watcher (tree, { ids.time, ids.range, ids.sync },
               [this, &tree, ids] { timeReadout.show (timeText (tree, ids)); }),
      timeKnob (tree, ids.time, "Time", delayKnobStyle (*looks), DisplayType::none, timeKnobHome),
      syncButton (tree, ids.sync, "Sync", delaySwitchStyle (looks->delayPanelButton)),
      timeTab (tree, ids.range, captions)
{
    Marvolen_GuiCommon::setSliderVelocityParameters (timeKnob);
    addAllTo (page, timeKnob, timeAmounts, timeReadout, syncButton, timeTab);
}

// Works downwards from the knob, and takes the width and height of readoutSize but not its
// position. With a page height of 300, a knob 50 wide and its bottom at 100, the amounts lie from
// 109 to 130 and the read-out starts at 139.
void TimeControls::placeKnob (juce::Rectangle<int> bounds, int pageHeight, juce::Rectangle<int> readoutSize)
{
    const int gap = rounded (0.03f, pageHeight);
    const auto amounts = bounds.withY (bounds.getBottom() + gap).withHeight (truncated (0.43f, bounds.getWidth()));

    timeKnob.setBounds (bounds);
    timeAmounts.setBounds (amounts);
    timeReadout.setBounds (readoutSize.withPosition (bounds.getCentreX() - readoutSize.getWidth() / 2,
                                                     amounts.getBottom() + std::max (gap, 1)));
}

juce::Rectangle<int> TimeControls::stackIn (juce::Rectangle<int> column, float readoutMarginRatio, float tabTopRatio)
{
    const int width = column.getWidth();
    const int height = column.getHeight();
    const auto inner = column.reduced (truncated (0.08f, width), rounded (0.04f, height));
    // Made at 0, 0 for its size alone; the next step centres it in the column.
    const auto knob = knobBounds (0, 0, truncated (0.52f, width));

    // Has to come before the return, which measures the free row from the read-out's new bottom
    // edge.
    placeKnob (knob.withCentre ({ column.getCentreX(), rounded (0.32f, height) }), height,
               { width - 2 * truncated (readoutMarginRatio, width), rounded (0.075f, height) });
    // inner already starts 4% down, so a ratio of 0.836 puts the tab from about 87.6% to 96% of
    // the height.
    timeTab.setBounds (inner.withTrimmedTop (rounded (tabTopRatio, height)));

    return inner.withY (timeReadout.getBottom() + rounded (0.04f, height))
        .withHeight (truncated (0.21f, knob.getHeight()));
}

TimeColumn::TimeColumn (const ParameterTree& tree, juce::Component& page, const TimeParameters& ids, ParamId pingPong)
    : time (tree, page, ids),
      pingPongButton (tree, pingPong, "PPong", delaySwitchStyle (SharedLooks()->delayPanelButton),
                      juce::Button::ConnectedOnLeft)
{
    // TimeControls builds the sync switch without joined edges, as it can also stand alone. Here
    // it has the ping-pong switch on its right.
    time.syncButton.setConnectedEdges (juce::Button::ConnectedOnRight);
    page.addAndMakeVisible (pingPongButton);
}

void TimeColumn::setBounds (juce::Rectangle<int> column, float readoutMarginRatio)
{
    auto switches = time.stackIn (column, readoutMarginRatio, 0.836f);
    // removeFromLeft also shrinks switches, so the ping-pong switch gets the rest: a row of 61
    // splits into 30 and 31.
    time.syncButton.setBounds (switches.removeFromLeft (switches.getWidth() / 2));
    pingPongButton.setBounds (switches);
}

// Call it after setBounds(), which would bring the extra pixel back. The top left corner stays
// put, so the joined edge still meets the sync switch.
void TimeColumn::equaliseSwitches()
{
    pingPongButton.setSize (time.syncButton.getWidth(), time.syncButton.getHeight());
}
} // namespace marvolen
