#pragma once

#include "gui/lookandfeel/controls/Knob.h"

namespace marvolen
{
/** The input stage: drive and level above low cut and high cut, each with its modulation amounts. */
class Marvolen_InputPanelMain final : public Marvolen_GuiCommon
{
public:
    explicit Marvolen_InputPanelMain (const ParameterTree& tree);

    void resized() override;

private:
    void place (Knob& knob, ModAmountPair& amounts, float centreRatio, float topRatio);

    Knob driveKnob, levelKnob, lowCutKnob, highCutKnob;
    ModAmountPair driveAmounts, levelAmounts, lowCutAmounts, highCutAmounts;
};
} // namespace marvolen
