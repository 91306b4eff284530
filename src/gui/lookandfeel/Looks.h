#pragma once

#include "gui/lookandfeel/MainLook.h"
#include "gui/lookandfeel/menus/FlatMenus.h"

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
    Marvolen_CLAF_Base paramKnobUni;          // Marvolen_CLAF_DelayPanelParamKnob_UniType
    Marvolen_CLAF_Base paramKnobBi;           // Marvolen_CLAF_DelayPanelParamKnob_BiType
    Marvolen_CLAF_Base delayPanelFlatKnobUni; // Marvolen_DelayPanelFlatKnobUni
    Marvolen_CLAF_Base delayPanelFlatKnobBi;  // Marvolen_DelayPanelFlatKnobBi
    Marvolen_CLAF_Base modKnobBi;             // Marvolen_CLAF_ModKnob_Bi
    Marvolen_CLAF_Base flatKnobUni;           // Marvolen_CLAF_FlatKnob_Uni
    Marvolen_CLAF_Base vowelKnob;             // Marvolen_CLAF_VowelKnob
    Marvolen_CLAF_Base numbBoxSlider;         // ZuCLAF_NumbBoxSlider

    // Linear sliders
    Marvolen_CLAF_Base ctrlSlider;     // ZuCLAF_CtrlSlider
    Marvolen_CLAF_Base flatSlider;     // ZuCLAF_FlatSlider
    Marvolen_CLAF_Base smoothSlider;   // Marvolen_CLAF_SmoothSlider
    Marvolen_CLAF_Base panSlider;      // ZuCLAF_PanSlider
    Marvolen_CLAF_Base svfMorphSlider; // ZuCLAF_SvfMorphSlider

    // Labels
    Marvolen_CLAF_Base panelSectionLabel;    // Marvolen_PanelSectionLabel
    Marvolen_CLAF_Base delayModeTabLabel;    // Marvolen_CLAF_DelayModeTabLabel
    Marvolen_CLAF_Base stepLedLabel;         // ZuCLAF_StepLedLabel
    Marvolen_CLAF_Base normalLabel;          // ZuCLAF_NormalLabel
    Marvolen_CLAF_Base timeDispLabel;        // ZuCLAF_TimeDispLabel
    Marvolen_CLAF_Base pmDelayTimeDispLabel; // ZuCLAF_PMDelay_TimeDispLabel

    // Buttons that show their text
    Marvolen_CLAF_Base filterModeButton;       // Marvolen_FilterModeButton
    Marvolen_CLAF_Base filterModeButton2;      // Marvolen_CLAF_FilterModeButton2
    Marvolen_CLAF_Base delayPanelButton;       // Marvolen_CLAF_DelayPanelButton
    Marvolen_CLAF_Base flatButton;             // Marvolen_CLAF_FlatButton
    Marvolen_CLAF_Base freezeButton;           // ZuCLAF_FreezeButton
    Marvolen_CLAF_Base vowelButton;            // ZuCLAF_VowelButton
    Marvolen_CLAF_Base timeMulButton;          // ZuCLAF_TimeMulButton
    Marvolen_CLAF_Base tapOnOffButton;         // ZuCLAF_TapOnOffButton
    Marvolen_CLAF_Base delayModeButton;        // Marvolen_CLAF_DelayModeButton
    Marvolen_CLAF_Base rndRstButton;           // ZuCLAF_RndRstButton
    Marvolen_CLAF_Base rndRstButton2;          // ZuCLAF_RndRstButton2
    Marvolen_CLAF_Base randomizerWndwButton;   // Marvolen_CLAF_RandomizerWndwButton
    Marvolen_CLAF_Base randomizerRndRstButton; // Marvolen_CLAF_RandomizerRndRstButton
    Marvolen_CLAF_Base compareCopyButton;      // ZuCALF_CompareCopyButton

    // Switches
    Marvolen_CLAF_Base fxFuncOnOffButton;       // Marvolen_CLAF_FxFuncOnOffButton
    Marvolen_CLAF_Base fxPrePostButton;         // Marvolen_FxPrePostButton
    Marvolen_CLAF_Base duckerSourceInOutButton; // Marvolen_DuckerSourceInOutButton
    Marvolen_CLAF_Base plusMinusButton;         // Marvolen_CLAF_PlusMinusButton
    Marvolen_CLAF_Base panLocationButton;       // Marvolen_CLAF_PanLocationButton
    Marvolen_CLAF_Base gridButton;              // ZuCLAF_GridButton
    Marvolen_CLAF_Base freezeRevButton;         // ZuCLAF_FreezeRevButton

    // Icon buttons
    Marvolen_CLAF_Base onOffButton;   // ZuCLAF_OnOffButton
    Marvolen_CLAF_Base arrowButton;   // ZuCLAF_ArrowButton
    Marvolen_CLAF_Base lockButton;    // ZuCLAF_LockButton
    Marvolen_CLAF_Base lfoWaveButton; // ZuCLAF_LfoWaveButton

    // The top bar
    Marvolen_CLAF_Base menuButton;     // Marvolen_CLAF_MenuButton
    Marvolen_CLAF_Base compareButton;  // ZuCLAF_CompareButton
    Marvolen_CLAF_Base undoRedoButton; // ZuCLAF_UndoRedoButton
};

using SharedLooks = juce::SharedResourcePointer<Looks>;
} // namespace marvolen
