#pragma once

#include "gui/lookandfeel/BaseLook.h"

namespace marvolen
{
/** A bold heading. */
struct Marvolen_PanelSectionLabel final : Marvolen_CLAF_Base
{
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

/** A small bold caption. */
struct Marvolen_CLAF_DelayModeTabLabel final : Marvolen_CLAF_Base
{
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

/** A plain caption that uses the whole label. */
struct ZuCLAF_NormalLabel final : Marvolen_CLAF_Base
{
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

/** A lamp: the label's background colour and no text. */
struct ZuCLAF_StepLedLabel final : Marvolen_CLAF_Base
{
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

/** A delay time between four corner brackets. */
struct ZuCLAF_TimeDispLabel final : Marvolen_CLAF_Base
{
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

/** Three seven-segment digits over their unlit segments. */
struct ZuCLAF_PMDelay_TimeDispLabel final : Marvolen_CLAF_Base
{
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};
} // namespace marvolen
