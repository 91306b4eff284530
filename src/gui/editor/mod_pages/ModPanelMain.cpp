/*
 * Puts a modulation slot's title bar over a stack of four generator pages. The type menu and the
 * stack are bound to the same parameter, so choosing a type, by menu or arrows, needs no direct
 * call between them. The random and reset buttons send a command to the page on show, which
 * decides which parameters it touches.
 */
#include "gui/editor/mod_pages/ModPanelMain.h"

#include "gui/editor/mod_pages/EnvFollowerPanel.h"
#include "gui/editor/mod_pages/LfoPanel.h"
#include "gui/editor/mod_pages/SequencerPages.h"

namespace marvolen
{
// slotIndex != 0 selects one of two ids, while the live values below are fetched with slotIndex
// itself.
Marvolen_ModPanelMain::Marvolen_ModPanelMain (MarvolenAudioProcessor& processor, int slotIndex)
    : SlotPanel ("MOD" + juce::String (slotIndex + 1)),
      onOffButton (processor.getValueTreeState(), "mod_onoff#"_ids [slotIndex != 0], {},
                   { looks->onOffButton, sectionSwitchColours }),
      typeMenu (
          processor.getValueTreeState(), "mod_typemenu#"_ids [slotIndex != 0],
          { "LFO", "Env Follower", "Step SEQ", "Grid SEQ" }, looks->flatMenu, titleControlColour),
      smoothKnob (processor.getValueTreeState(), "mod_smooth#"_ids[slotIndex != 0], "Smth ", *looks,
                  titleControlColour),
      pages (processor.getValueTreeState(), "mod_typemenu#"_ids[slotIndex != 0])
{
    const auto& tree = processor.getValueTreeState();
    // The pages must be added in the order of the type menu's entries: LFO, Env Follower, Step
    // SEQ, Grid SEQ. The stack gets no other hint as to which page belongs to which value.
    pages.addPage (std::make_unique<LfoPanel> (tree, processor.getLfoPhaseValue (slotIndex),
                                               processor.getLfoOutputValue (slotIndex), slotIndex));
    pages.addPage (
        std::make_unique<EnvFollowerPanel> (tree, processor.getEnvFollowerLevelValue (slotIndex), slotIndex));
    pages.addPage (std::make_unique<StepSeqPanel> (tree, processor.getStepSeqStepValue (slotIndex), slotIndex));
    pages.addPage (std::make_unique<GridSeqPanel> (tree, processor.getGridSeqStepValue (slotIndex), slotIndex));

    addAllTo (*this, pages, onOffButton, typeMenu, smoothKnob);
    addTitleButton (leftButton, "left", looks->arrowButton, [this] { typeMenu.stepBy (-1); });
    addTitleButton (rightButton, "right", looks->arrowButton, [this] { typeMenu.stepBy (1); });
    // "rnd" must match the text that the pages compare with; "rst" works as a reset because it
    // differs from it.
    addTitleButton (randomButton, "rnd", looks->rndRstButton, [this] { randomizeOrReset ("rnd"); });
    addTitleButton (resetButton, "rst", looks->rndRstButton, [this] { randomizeOrReset ("rst"); });
}

// Does nothing if no page is shown, as the cast then gives null. The slot's switch, type and
// smoothing are not part of any page's list, so they keep their values.
void Marvolen_ModPanelMain::randomizeOrReset (const juce::String& command)
{
    if (auto* page = dynamic_cast<ModPage*> (pages.getShownPage()))
        page->randomizeOrReset (command);
}

// Each control in the title bar starts from the right edge of the one before, so the calls must
// stay in this order.
void Marvolen_ModPanelMain::resized()
{
    // The lower limits keep neighbouring controls apart when the scaled gap shrinks to nothing.
    const int narrowGap = std::max (2, scaledWidth (0.009f));
    const int wideGap = scaledWidth (0.04f);
    const int arrowWidth = scaledWidth (0.04f);
    const int commandWidth = truncated (1.16f, arrowWidth);
    const auto inTitleBar = [this] (int x, int width) { return titleRowBounds (x, width); };

    onOffButton.setBounds (powerSwitchBounds());
    typeMenu.setBounds (inTitleBar (scaledWidth (0.26f), scaledWidth (0.26f)));
    leftButton.setBounds (inTitleBar (typeMenu.getRight() + std::max (2, scaledWidth (0.015f)), arrowWidth));
    rightButton.setBounds (inTitleBar (leftButton.getRight() + narrowGap, arrowWidth));
    smoothKnob.setBounds (inTitleBar (rightButton.getRight() + std::max (1, wideGap), scaledWidth (0.17f)));
    randomButton.setBounds (inTitleBar (smoothKnob.getRight() + std::max (2, wideGap), commandWidth));
    resetButton.setBounds (inTitleBar (randomButton.getRight() + narrowGap, commandWidth));

    // The pages get what the title bar leaves.
    pages.setBounds (getLocalBounds().withTrimmedTop (titleBarHeight()));
}
} // namespace marvolen
