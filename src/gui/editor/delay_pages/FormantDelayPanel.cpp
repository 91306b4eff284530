#include "gui/editor/delay_pages/FormantDelayPanel.h"

namespace marvolen
{
FormantDelayPanel::FormantDelayPanel (const ParameterTree& tree)
    : FeedbackDelayPage (tree, "VOWEL", "DELAY"), leftVowels (tree, true), rightVowels (tree, false),
      leftAmounts (tree, "formant_vowelleftmod#"_ids, delayModAmountColours),
      rightAmounts (tree, "formant_vowelrightmod#"_ids, delayModAmountColours),
      smoothSlider (tree, "formant_vowelsmooth"_id, "Smooth", looks->smoothSlider, juce::Colour (0xDD159D82), false),
      vowelPrePostSelector (tree, "formant_vowelprepost"_id),
      time (tree, *this,
            { "formant_delaytime"_id, "formant_timerange"_id, "formant_timesync"_id, "formant_timemod#"_ids },
            "formant_timepingpong"_id)
{
    addAllTo (*this, leftVowels, leftAmounts, rightVowels, rightAmounts, smoothSlider, vowelPrePostSelector);
}

void FormantDelayPanel::layOutModeControls()
{
    const auto column = modeHalf (0);
    const int width = column.getWidth();
    const juce::Rectangle vowels (truncated (0.07f, width), scaledHeight (0.147f), truncated (0.43f, width),
                                  scaledHeight (0.46f));
    const auto amounts =
        vowels.withY (vowels.getBottom() + scaledHeight (0.02f)).withHeight (truncated (0.46f, vowels.getWidth()));
    const int rightEdge = truncated (0.93f, width);

    leftVowels.setBounds (vowels);
    leftAmounts.setBounds (amounts);
    rightVowels.setBounds (vowels.withRightX (rightEdge));
    rightAmounts.setBounds (amounts.withRightX (rightEdge));

    vowelPrePostSelector.placeAtFootOf (column, 0.1f);
    const auto foot = vowelPrePostSelector.getBounds();
    smoothSlider.setBounds (foot.reduced (truncated (0.1f, foot.getWidth()), 0)
                                .withY (amounts.getBottom() + scaledHeight (0.03f))
                                .withHeight (truncated (1.15f, foot.getHeight())));

    time.setBounds (modeHalf (1));
}
} // namespace marvolen
