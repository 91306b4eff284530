#pragma once

#include "gui/editor/delay_pages/Selectors.h"
#include "gui/editor/panels/InputPanelMain.h"
#include "gui/editor/panels/MasterEqPanelMain.h"

namespace marvolen
{
/** The wide section under the top bar: the input stage, the current delay mode above its tabs, and the post filter. */
class Tollaven_DelayPanel final : public Marvolen_GuiCommon
{
public:
    explicit Tollaven_DelayPanel (const ParameterTree& tree);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Rectangle<int> modeArea() const;

    Marvolen_InputPanelMain inputPanel;
    PageStack modePages;
    DelayModeTab modeTab;
    Toggle postFilterSwitch;
    Marvolen_MasterEqPanelMain postFilterPanel;
};
} // namespace marvolen
