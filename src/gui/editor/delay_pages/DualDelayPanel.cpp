#include "gui/editor/delay_pages/DualDelayPanel.h"

namespace marvolen
{
DualDelayPanel::DualDelayPanel (const ParameterTree& tree)
    : FeedbackDelayPage (tree, "DELAY1", "DELAY2"), lines {
          TimeColumn (tree, *this,
                      { "dual_delaytime1"_id, "dual_timerange1"_id, "dual_time1sync"_id, "dual_time1mod#"_ids },
                      "dual_timepingpong"_id),
          TimeColumn (tree, *this,
                      { "dual_delaytime2"_id, "dual_timerange2"_id, "dual_time2sync"_id, "dual_time2mod#"_ids },
                      "dual_timepingpong2"_id)
      }
{
}

void DualDelayPanel::layOutModeControls()
{
    constexpr float readoutMarginRatio = 0.12f;

    for (int index = 0; auto& line : lines)
    {
        line.setBounds (modeHalf (index++), readoutMarginRatio);
        line.equaliseSwitches();
    }
}
} // namespace marvolen
