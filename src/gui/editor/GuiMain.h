#pragma once

#include "gui/editor/TopBar.h"
#include "gui/editor/fx_slot/FxPanelMain.h"
#include "gui/editor/mod_pages/ModPanelMain.h"
#include "gui/editor/panels/DelayPanel.h"
#include "gui/editor/panels/DuckerPanelMain.h"
#include "gui/editor/panels/OutputPanel.h"

namespace marvolen
{
/** Fills the window: the frame, the top bar and the section panels. */
class Marvolen_GuiMain final : public Marvolen_GuiCommon
{
public:
    /** The listener hears the buttons that give a command instead of setting a parameter. */
    Marvolen_GuiMain (MarvolenAudioProcessor& processor, juce::Button::Listener& commands);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void paintFrame (juce::Graphics& g) const;

    Tollaven_DelayPanel delayPanel;
    Marvolen_OutputPanel outputPanel;
    Marvolen_DuckerPanelMain duckerPanel;
    std::array<Marvolen_ModPanelMain, 2> modPanels; // slot 1 above slot 2
    std::array<Marvolen_FxPanelMain, 2> fxPanels;
    TopBar topBar;
};
} // namespace marvolen
