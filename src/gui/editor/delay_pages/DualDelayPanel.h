#pragma once

#include "gui/editor/delay_pages/DelayModePanelBase.h"

namespace marvolen
{
/** Two independent delay lines, side by side. */
class DualDelayPanel final : public FeedbackDelayPage
{
public:
    explicit DualDelayPanel (const ParameterTree& tree);

private:
    void layOutModeControls() override;

    std::array<TimeColumn, 2> lines;
};
} // namespace marvolen
