#include "gui/editor/mod_pages/ModPanelMain.h"

#include "gui/editor/mod_pages/EnvFollowerPanel.h"
#include "gui/editor/mod_pages/LfoPanel.h"
#include "gui/editor/mod_pages/SequencerPages.h"

namespace marvolen
{
namespace
{
const juce::Colour titleControlColour { 0xFF272727 };
const ButtonColours titleButtonColours { juce::Colour (0xFF0F0F0F), titleControlColour, juce::Colour (0xFFDDDDDD),
                                         juce::Colour (0xFF757575) };
} // namespace

Marvolen_ModPanelMain::Marvolen_ModPanelMain (MarvolenAudioProcessor& processor, int slotIndex)
    : slot (slotIndex), onOffButton (processor.getValueTreeState(), "mod_onoff#"_ids [slot != 0], {},
                                     { looks->onOffButton, sectionSwitchColours }),
      typeMenu (
          processor.getValueTreeState(), "mod_typemenu#"_ids [slot != 0],
          { "LFO", "Env Follower", "Step SEQ", "Grid SEQ" }, looks->flatMenu, titleControlColour),
      smoothKnob (processor.getValueTreeState(), "mod_smooth#"_ids[slot != 0], "Smth ", *looks, titleControlColour),
      pages (processor.getValueTreeState(), "mod_typemenu#"_ids[slot != 0])
{
    const auto& tree = processor.getValueTreeState();
    pages.addPage (
        std::make_unique<LfoPanel> (tree, processor.getLfoPhaseValue (slot), processor.getLfoOutputValue (slot), slot));
    pages.addPage (std::make_unique<EnvFollowerPanel> (tree, processor.getEnvFollowerLevelValue (slot), slot));
    pages.addPage (std::make_unique<StepSeqPanel> (tree, processor.getStepSeqStepValue (slot), slot));
    pages.addPage (std::make_unique<GridSeqPanel> (tree, processor.getGridSeqStepValue (slot), slot));

    const auto setUp =
        [] (juce::TextButton& button, const char* id, juce::LookAndFeel& look, std::function<void()> onClick)
    {
        button.setComponentID (id);
        ButtonStyle { look, titleButtonColours }.applyTo (button);
        button.onClick = std::move (onClick);
    };

    setUp (leftButton, "left", looks->arrowButton, [this] { typeMenu.stepBy (-1); });
    setUp (rightButton, "right", looks->arrowButton, [this] { typeMenu.stepBy (1); });
    setUp (randomButton, "rnd", looks->rndRstButton, [this] { randomizeOrReset ("rnd"); });
    setUp (resetButton, "rst", looks->rndRstButton, [this] { randomizeOrReset ("rst"); });

    addAllTo (*this, pages, onOffButton, typeMenu, smoothKnob, leftButton, rightButton, randomButton, resetButton);
    setOpaque (true);
}

void Marvolen_ModPanelMain::randomizeOrReset (const juce::String& command)
{
    if (auto* page = dynamic_cast<ModPage*> (pages.getShownPage()))
        page->randomizeOrReset (command);
}

void Marvolen_ModPanelMain::paint (juce::Graphics& g)
{
    const int titleBarHeight = scaledHeight (titleBarRatio);

    g.fillAll (panelBackgroundColour);
    g.setColour (panelTitleBarColour);
    g.fillRect (getLocalBounds().withHeight (titleBarHeight));

    auto title = getLocalBounds().withHeight (titleBarHeight);
    title.removeFromTop (std::max (2, truncated (0.05f, titleBarHeight)));
    title.removeFromLeft (truncated (0.11f, title.getWidth()));
    title.removeFromRight (truncated (0.67f, title.getWidth()));
    title.setY (scaledHeight (0.0076f));

    g.setColour (panelTitleTextColour);
    g.setFont (makeFont (typefaces::bold, static_cast<float> (truncated (0.7f, title.getHeight()))));
    drawFittedLine (g, "MOD" + juce::String (slot + 1), title, juce::Justification::left);
}

void Marvolen_ModPanelMain::resized()
{
    const int rowHeight = scaledHeight (0.113f);
    const int narrowGap = std::max (2, scaledWidth (0.009f));
    const int wideGap = scaledWidth (0.04f);
    const int arrowWidth = scaledWidth (0.04f);
    const int commandWidth = truncated (1.16f, arrowWidth);
    const auto inTitleBar = [&] (int x, int width)
    { return juce::Rectangle (x, scaledHeight (0.029f), width, rowHeight); };

    onOffButton.setBounds (scaledWidth (0.025f), scaledHeight (0.033f), rowHeight, rowHeight);
    typeMenu.setBounds (inTitleBar (scaledWidth (0.26f), scaledWidth (0.26f)));
    leftButton.setBounds (inTitleBar (typeMenu.getRight() + std::max (2, scaledWidth (0.015f)), arrowWidth));
    rightButton.setBounds (inTitleBar (leftButton.getRight() + narrowGap, arrowWidth));
    smoothKnob.setBounds (inTitleBar (rightButton.getRight() + std::max (1, wideGap), scaledWidth (0.17f)));
    randomButton.setBounds (inTitleBar (smoothKnob.getRight() + std::max (2, wideGap), commandWidth));
    resetButton.setBounds (inTitleBar (randomButton.getRight() + narrowGap, commandWidth));

    pages.setBounds (getLocalBounds().withTrimmedTop (scaledHeight (titleBarRatio)));
}
} // namespace marvolen
