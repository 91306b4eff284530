#pragma once

#include "gui/editor/delay_pages/DelayModePanelBase.h"

namespace marvolen
{
/** A delay line with bit and sample-rate reduction. */
class LofiDelayPanel final : public FeedbackDelayPage
{
public:
    explicit LofiDelayPanel (const ParameterTree& tree);

private:
    void layOutModeControls() override;

    Knob bitReduceKnob, downSampleKnob;
    ModAmountPair bitAmounts, downSampleAmounts;
    LofiDelay_LofiPrePostButton lofiPrePostSelector;
    TimeColumn time;
};
} // namespace marvolen
