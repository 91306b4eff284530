#pragma once

#include "gui/editor/delay_pages/DelayModePanelBase.h"

namespace marvolen
{
/** One delay line, with an offset between the channels. */
class SimpleDelayPanel final : public FeedbackDelayPage
{
public:
    explicit SimpleDelayPanel (const ParameterTree& tree);

private:
    void layOutModeControls() override;

    TimeControls time;
    Knob offsetKnob;
    Toggle pingPongButton;
};
} // namespace marvolen
