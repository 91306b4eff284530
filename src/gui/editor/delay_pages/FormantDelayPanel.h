#pragma once

#include "gui/editor/delay_pages/DelayModePanelBase.h"

namespace marvolen
{
/** A delay line with a vowel filter on each channel. */
class FormantDelayPanel final : public FeedbackDelayPage
{
public:
    explicit FormantDelayPanel (const ParameterTree& tree);

private:
    void layOutModeControls() override;

    FormantDelay_VowelButtonPanel leftVowels, rightVowels;
    ModAmountPair leftAmounts, rightAmounts;
    DelaySlider smoothSlider;
    LofiDelay_LofiPrePostButton vowelPrePostSelector;
    TimeColumn time;
};
} // namespace marvolen
