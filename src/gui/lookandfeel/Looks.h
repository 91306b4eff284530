#pragma once

#include "gui/lookandfeel/MainLook.h"
#include "gui/lookandfeel/buttons/IconButtons.h"
#include "gui/lookandfeel/buttons/Switches.h"
#include "gui/lookandfeel/buttons/TextButtons.h"
#include "gui/lookandfeel/buttons/TopBarButtons.h"
#include "gui/lookandfeel/knobs/FlatKnobs.h"
#include "gui/lookandfeel/knobs/ModKnob.h"
#include "gui/lookandfeel/knobs/NumbBoxSlider.h"
#include "gui/lookandfeel/knobs/ParamKnobs.h"
#include "gui/lookandfeel/labels/Labels.h"
#include "gui/lookandfeel/menus/FlatMenus.h"
#include "gui/lookandfeel/sliders/LinearSliders.h"

namespace marvolen
{
/** Every look of the editor, once for all open editors: hold it as SharedLooks, ahead of the widgets that use it.

    While it exists mainLookAndFeel is JUCE's default look, through which all text gets the embedded fonts.
    No look keeps anything of the widget that it draws, so one serves any number of them, of any size.
*/
struct Looks
{
    Looks();
    ~Looks();

    Marvolen_CLAF_Main mainLookAndFeel; // alerts, and widgets without a look of their own
    Marvolen_CLAF_Main menuLookAndFeel; // the preset menu and the main menu

    // Combo boxes, with the colours of their lists
    ZuCLAF_FlatMenu flatMenu;
    ZuCLAF_FlatMenu2 flatMenu2;

    // Knobs
    Marvolen_CLAF_DelayPanelParamKnob_UniType paramKnobUni;
    Marvolen_CLAF_DelayPanelParamKnob_BiType paramKnobBi;
    Marvolen_DelayPanelFlatKnobUni delayPanelFlatKnobUni;
    Marvolen_DelayPanelFlatKnobBi delayPanelFlatKnobBi;
    Marvolen_CLAF_ModKnob_Bi modKnobBi;
    Marvolen_CLAF_FlatKnob_Uni flatKnobUni;
    Marvolen_CLAF_VowelKnob vowelKnob;
    ZuCLAF_NumbBoxSlider numbBoxSlider;

    // Linear sliders
    ZuCLAF_CtrlSlider ctrlSlider;
    ZuCLAF_FlatSlider flatSlider;
    Marvolen_CLAF_SmoothSlider smoothSlider;
    ZuCLAF_PanSlider panSlider;
    ZuCLAF_SvfMorphSlider svfMorphSlider;

    // Labels
    Marvolen_PanelSectionLabel panelSectionLabel;
    Marvolen_CLAF_DelayModeTabLabel delayModeTabLabel;
    ZuCLAF_StepLedLabel stepLedLabel;
    ZuCLAF_NormalLabel normalLabel;
    ZuCLAF_TimeDispLabel timeDispLabel;
    ZuCLAF_PMDelay_TimeDispLabel pmDelayTimeDispLabel;

    // Buttons that show their text
    Marvolen_FilterModeButton filterModeButton;
    Marvolen_CLAF_FilterModeButton2 filterModeButton2;
    Marvolen_CLAF_DelayPanelButton delayPanelButton;
    Marvolen_CLAF_FlatButton flatButton;
    ZuCLAF_FreezeButton freezeButton;
    ZuCLAF_VowelButton vowelButton;
    ZuCLAF_TimeMulButton timeMulButton;
    ZuCLAF_TapOnOffButton tapOnOffButton;
    Marvolen_CLAF_DelayModeButton delayModeButton;
    ZuCLAF_RndRstButton rndRstButton;
    ZuCLAF_RndRstButton2 rndRstButton2;
    Marvolen_CLAF_RandomizerWndwButton randomizerWndwButton;
    Marvolen_CLAF_RandomizerRndRstButton randomizerRndRstButton;
    ZuCALF_CompareCopyButton compareCopyButton;

    // Switches
    Marvolen_CLAF_FxFuncOnOffButton fxFuncOnOffButton;
    Marvolen_FxPrePostButton fxPrePostButton;
    Marvolen_DuckerSourceInOutButton duckerSourceInOutButton;
    Marvolen_CLAF_PlusMinusButton plusMinusButton;
    Marvolen_CLAF_PanLocationButton panLocationButton;
    ZuCLAF_GridButton gridButton;
    ZuCLAF_FreezeRevButton freezeRevButton;

    // Icon buttons
    ZuCLAF_OnOffButton onOffButton;
    ZuCLAF_ArrowButton arrowButton;
    ZuCLAF_LockButton lockButton;
    ZuCLAF_LfoWaveButton lfoWaveButton;

    // The top bar
    Marvolen_CLAF_MenuButton menuButton;
    ZuCLAF_CompareButton compareButton;
    ZuCLAF_UndoRedoButton undoRedoButton;
};

using SharedLooks = juce::SharedResourcePointer<Looks>;
} // namespace marvolen
