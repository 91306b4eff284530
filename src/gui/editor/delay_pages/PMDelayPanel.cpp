/*
 * Builds the page for a delay with two lines and places its controls in four columns. The
 * constructor creates the controls, and the two lines and the output column add theirs to the page
 * themselves, so the layout methods work in page coordinates. The time watcher is given showTimes
 * as its callback, which turns the time, adjust and link parameters into the digits and the
 * percentage. resized() cuts the width at the shares below and hands one column to each layout
 * method. Within the delay column the order of the steps counts, because later rectangles are
 * measured from earlier ones.
 */
#include "gui/editor/delay_pages/PMDelayPanel.h"

#include "dsp/DelayTimes.h"

namespace marvolen
{
namespace
{
// Where the columns start, as shares of the width
constexpr float feedbackStart = 0.35f;
constexpr float mixStart = 0.6f;
// getSections() and resized() both read these shares, so a changed value moves a heading together
// with its controls. The mix column gets 0.723 - 0.6, about 12% of the width.
constexpr float outputStart = 0.723f;

// The cast drops the fraction and the padding fills up to three places: 7.9 gives "007". Padding
// doesn't shorten, so 1234.5 gives "1234".
juce::String threeDigits (float milliseconds)
{
    return juce::String (static_cast<int> (milliseconds)).paddedLeft ('0', 3);
}
} // namespace

PMDelay_TimeDispPanel::PMDelay_TimeDispPanel()
{
    // The list holds pointers, so the loop changes the members themselves and not copies.
    for (auto* readout : { &readoutA, &readoutB })
    {
        readout->setJustificationType (juce::Justification::centred);
        addAndMakeVisible (readout);
    }

    // An opaque component must paint its whole area, as JUCE doesn't draw what lies behind it.
    // paint() keeps that promise with fillAll.
    setOpaque (true);
}

// Expects milliseconds with the adjustment already applied, as showTimes() passes them. Fractions
// are cut off here, not rounded.
void PMDelay_TimeDispPanel::setTimes (float millisecondsA, float millisecondsB)
{
    readoutA.show (threeDigits (millisecondsA));
    readoutB.show (threeDigits (millisecondsB));
}

void PMDelay_TimeDispPanel::paint (juce::Graphics& g)
{
    // This fill has to come first: it covers the one-pixel rim and the corners that the rounded
    // rectangle leaves free.
    g.fillAll (juce::Colour (0xFF031613));
    g.setColour (juce::Colour (0xFF094338));
    g.fillRoundedRectangle (getLocalBounds().reduced (1).toFloat(), 4.0f);
}

void PMDelay_TimeDispPanel::resized()
{
    // Both read-outs share this size and differ in x alone. At a width of 200 they are about 60
    // wide, A from 6 to 66 and B from 134 to 194.
    const auto digits = getLocalBounds().withWidth (truncated (0.3f, getWidth()));
    readoutA.setBounds (digits.withX (scaledWidth (0.03f)));
    readoutB.setBounds (digits.withRightX (scaledWidth (0.97f)));
}

// The index, 0 or 1, picks the line's parameter from each numbered pair. The modulation IDs carry
// the line number in the middle and use the # for the pair of amounts, so they need a choice of
// their own. page.looks can be read here, although the page is still being built, because it
// belongs to the base class, which is complete before the members.
PMDelayPanel::Line::Line (const ParameterTree& tree, PMDelayPanel& page, std::size_t index, const juce::String& letter)
    : timeKnob (tree, "pm_delaytime#"_ids[index], "Time " + letter, delayKnobStyle (*page.looks), DisplayType::none,
                timeKnobHome),
      feedbackKnob (tree, "pm_fb#"_ids[index], "Lev " + letter, delayKnobStyle (*page.looks), DisplayType::feedback),
      // A double-click closes line A's high cut and opens line B's.
      hiCutKnob (tree, "pm_fbhicut#"_ids[index], "HiCut " + letter, delayKnobStyle (*page.looks), DisplayType::lowCut,
                 index == 0 ? 0.0f : 1.0f),
      mixKnob (tree, "pm_mix#"_ids[index], "Lev " + letter, delayKnobStyle (*page.looks), DisplayType::lowCut, 0.5f),
      timeAmounts (tree, index == 0 ? "pm_time1mod#"_ids : "pm_time2mod#"_ids, delayModAmountColours),
      feedbackAmounts (tree, index == 0 ? "pm_fb1mod#"_ids : "pm_fb2mod#"_ids, delayModAmountColours),
      phaseInvertButton (tree, "pm_phaseinv#"_ids[index], "Inv " + letter, delaySwitchStyle (page.looks->freezeButton)),
      panSlider (tree, "pm_pan#"_ids[index], "Pan " + letter, page.looks->panSlider, juce::Colour (0xFF2F2F2F), true)
{
    addAllTo (page, timeKnob, timeAmounts, feedbackKnob, feedbackAmounts, phaseInvertButton, hiCutKnob, mixKnob,
              panSlider);
}

// Members are built in the order of the header, where the watcher comes last. Its callback touches
// the display, the adjust read-out and line B, so these exist before it can run and outlive it on
// destruction. The callback keeps a reference to the tree, which must therefore outlive the page.
PMDelayPanel::PMDelayPanel (const ParameterTree& tree)
    : lineA (tree, *this, 0, "A"), lineB (tree, *this, 1, "B"),
      adjustKnob (tree, "pm_timeadjust"_id, "Adjust", delayKnobStyle (*looks)), adjustReadout (looks->timeDispLabel),
      linkButton (tree, "pm_timelink"_id, "Link", delaySwitchStyle (looks->freezeButton)),
      holdButton (tree, "pm_hold"_id, "Repeat Hold", delaySwitchStyle (looks->freezeButton),
                  juce::Button::ConnectedOnRight),
      holdReverseButton (tree, "pm_holdrev"_id, "Rev", delaySwitchStyle (looks->freezeButton),
                         juce::Button::ConnectedOnLeft),
      timeMulSelector (tree), output (tree, *this),
      timeWatcher (tree, { "pm_delaytime1"_id, "pm_delaytime2"_id, "pm_timeadjust"_id, "pm_timelink"_id },
                   [this, &tree] { showTimes (tree); })
{
    addAllTo (*this, timeDisplay, adjustReadout, adjustKnob, linkButton, holdButton, holdReverseButton,
              timeMulSelector);
}

// Reads the four parameters afresh on each call, so it doesn't matter which of them changed. With
// the link on, both displays show line A's time.
void PMDelayPanel::showTimes (const ParameterTree& tree)
{
    const bool isLinked = isSwitchedOn (tree, "pm_timelink"_id);
    const float adjust = plainValueOf (tree, "pm_timeadjust"_id);
    const auto milliseconds = [&] (ParamId time) { return pmAdjustedMilliseconds (plainValueOf (tree, time), adjust); };

    timeDisplay.setTimes (milliseconds ("pm_delaytime1"_id),
                          milliseconds (isLinked ? "pm_delaytime1"_id : "pm_delaytime2"_id));
    // The factor becomes a whole percentage by truncation: 1.5 reads "150%" and 1.239 reads
    // "123%".
    adjustReadout.show (juce::String (static_cast<int> (100.0f * pmAdjustFactor (adjust))) + "%");
    // Line B's parameter is not written here, so its own time shows again once the link is
    // switched off.
    lineB.timeKnob.setEnabled (! isLinked);
}

std::vector<PMDelayPanel::Section> PMDelayPanel::getSections() const
{
    return { { "DELAY", columnBetween (0.0f, feedbackStart) },
             { "FEEDBACK", columnBetween (feedbackStart, mixStart) },
             { "Mix", columnBetween (mixStart, outputStart) },
             { "OUTPUT", columnBetween (outputStart, 1.0f) } };
}

void PMDelayPanel::resized()
{
    layOutDelay (columnBetween (0.0f, feedbackStart));
    layOutFeedback (columnBetween (feedbackStart, mixStart));
    layOutMix (columnBetween (mixStart, outputStart));
    output.setBounds (columnBetween (outputStart, 1.0f));
}

// Places the display and the multiplier buttons first, then hangs the knobs from the display. The
// hold switches fill what is left between the amounts and the multiplier buttons.
void PMDelayPanel::layOutDelay (juce::Rectangle<int> column)
{
    const int width = column.getWidth();

    // Taking 15.6% off the top and 74% off the bottom leaves about a tenth of the height, roughly
    // 26 pixels of 250.
    timeDisplay.setBounds (column.reduced (scaledWidth (0.03f), 0)
                               .withTrimmedTop (scaledHeight (0.156f))
                               .withTrimmedBottom (scaledHeight (0.74f)));
    // The vertical reduction takes 3.5% at both ends and the trim another 78%, so the buttons span
    // about 81.5% to 96.5% of the height.
    timeMulSelector.setBounds (
        column.reduced (truncated (0.06f, width), scaledHeight (0.035f)).withTrimmedTop (scaledHeight (0.78f)));

    // Margins count from x = 0 and not from the column's left edge, which holds because this is
    // the first column. At a width of 200 the knobs run from about 16 to 67 and 133 to 184.
    const int margin = truncated (0.08f, width);
    const auto knob = knobBounds (margin, timeDisplay.getBottom() + scaledHeight (0.033f), truncated (0.255f, width));
    const auto amounts =
        knob.withY (knob.getBottom() + scaledHeight (0.022f)).withHeight (truncated (0.43f, knob.getWidth()));

    lineA.timeKnob.setBounds (knob);
    lineA.timeAmounts.setBounds (amounts);
    lineB.timeKnob.setBounds (knob.withRightX (width - margin));
    lineB.timeAmounts.setBounds (amounts.withRightX (width - margin));
    layOutAdjust (column, knob);

    const int gap = scaledHeight (0.03f);
    // The height of 0 is a placeholder that withBottom replaces. If the page is too low for the
    // row, the height stays at zero and doesn't turn negative.
    const auto hold = juce::Rectangle (truncated (0.607f, knob.getWidth()), amounts.getBottom() + gap,
                                       truncated (1.8f, knob.getWidth()), 0)
                          .withBottom (timeMulSelector.getY() - gap);
    holdButton.setBounds (hold);
    // Starts exactly at the right edge of the hold button, since the two were built with joined
    // edges.
    holdReverseButton.setBounds (hold.withX (hold.getRight()).withWidth (scaledWidth (0.08f)));
}

void PMDelayPanel::layOutAdjust (juce::Rectangle<int> column, juce::Rectangle<int> timeKnob)
{
    // Taking the same truncated margin off twice keeps the knob odd or even like the time knob: 51
    // gives 51 - 2 * 5 = 41.
    const int width = timeKnob.getWidth() - 2 * truncated (0.1f, timeKnob.getWidth());
    const auto knob = knobBounds (column.getCentreX() - width / 2, scaledHeight (0.385f), width);
    const int lineHeight = truncated (0.24f, knob.getHeight());
    const int linkWidth = truncated (1.2f, width);

    linkButton.setBounds (knob.getCentreX() - linkWidth / 2, timeKnob.getY() + 1, linkWidth, lineHeight);
    adjustKnob.setBounds (knob);
    // At least one pixel stays between knob and read-out, even where 2.4% of a small height comes
    // to nothing.
    adjustReadout.setBounds (
        knob.withY (knob.getBottom() + std::max (scaledHeight (0.024f), 1)).withHeight (lineHeight));
}

void PMDelayPanel::layOutFeedback (juce::Rectangle<int> column)
{
    const auto inner = column.reduced (truncated (0.08f, column.getWidth()), 0);
    // The x of 0 is a placeholder. Sizes and heights are worked out once, and the loop below moves
    // them to each line's x.
    const auto knob = knobBounds (0, truncated (0.17f, getHeight()), truncated (0.35f, column.getWidth()));
    const auto amounts =
        knob.withY (knob.getBottom() + scaledHeight (0.022f)).withHeight (truncated (0.44f, knob.getWidth()));
    const auto invert = knob.withY (amounts.getBottom() + std::max (scaledHeight (0.025f), 1))
                            .withHeight (truncated (0.23f, knob.getHeight()));

    // Line A keeps to the left margin and line B to the right one. In a column 200 wide that puts
    // the knobs at about 16 to 86 and 114 to 184, counted from the column's edge.
    for (const auto& [line, x] :
         { std::pair (&lineA, inner.getX()), std::pair (&lineB, inner.getRight() - knob.getWidth()) })
    {
        line->feedbackKnob.setBounds (knob.withX (x));
        line->feedbackAmounts.setBounds (amounts.withX (x));
        line->phaseInvertButton.setBounds (invert.withX (x));
        line->hiCutKnob.setBounds (knob.withPosition (x, invert.getBottom() + scaledHeight (0.045f)));
    }
}

void PMDelayPanel::layOutMix (juce::Rectangle<int> column)
{
    const auto area = column.withTrimmedTop (truncated (0.155f, getHeight()));
    const int knobWidth = truncated (0.67f, area.getWidth());
    const auto slider = area.reduced (scaledWidth (0.008f), 0).withHeight (truncated (0.15f, area.getHeight()));

    // Line A starts at the top of the area and line B at its middle. At a height of 400 the area
    // begins at 62 and is 338 high, so line B starts at 62 + 169 = 231.
    for (const auto& [line, y] : { std::pair (&lineA, area.getY()), std::pair (&lineB, area.getCentreY()) })
    {
        line->mixKnob.setBounds (knobBounds (area.getCentreX() - knobWidth / 2, y, knobWidth));
        line->panSlider.setBounds (slider.withY (line->mixKnob.getBottom() + 1));
    }
}
} // namespace marvolen
