#include "gui/editor/delay_pages/LofiDelayPanel.h"

namespace marvolen
{
namespace
{
/** The modulation amounts stand to the left and right of the knob's lower part. */
void placeFlanked (Knob& knob, ModAmountPair& amounts, juce::Rectangle<int> bounds)
{
    const int size = truncated (0.43f, bounds.getWidth());

    knob.setBounds (bounds);
    amounts.setBounds (
        bounds.expanded (size, 0).translated (0, truncated (0.77f, bounds.getHeight())).withHeight (size));
}
} // namespace

LofiDelayPanel::LofiDelayPanel (const ParameterTree& tree)
    : FeedbackDelayPage (tree, "LOFI", "DELAY"),
      bitReduceKnob (tree, "lofi_bit"_id, "Bit Reduce", delayKnobStyle (*looks), DisplayType::bitDepth),
      downSampleKnob (tree, "lofi_resample"_id, "Down Samp", delayKnobStyle (*looks), DisplayType::downSample),
      bitAmounts (tree, "lofi_bitmod#"_ids, delayModAmountColours),
      downSampleAmounts (tree, "lofi_rsmod#"_ids, delayModAmountColours),
      lofiPrePostSelector (tree, "lofi_lofiprepost"_id),
      time (tree, *this, { "lofi_delaytime"_id, "lofi_timerange"_id, "lofi_timesync"_id, "lofi_timemod#"_ids },
            "lofi_timepingpong"_id)
{
    addAllTo (*this, bitReduceKnob, bitAmounts, downSampleKnob, downSampleAmounts, lofiPrePostSelector);
}

void LofiDelayPanel::layOutModeControls()
{
    const auto column = modeHalf (0);
    const auto upperKnob = knobBounds (0, 0, truncated (0.46f, column.getWidth()))
                               .withCentre ({ column.getCentreX(), scaledHeight (0.3f) });

    placeFlanked (bitReduceKnob, bitAmounts, upperKnob);
    placeFlanked (downSampleKnob, downSampleAmounts,
                  upperKnob.withY (upperKnob.getBottom() + std::max (scaledHeight (0.075f), 1)));
    lofiPrePostSelector.placeAtFootOf (column, 0.15f);
    time.setBounds (modeHalf (1));
}
} // namespace marvolen
