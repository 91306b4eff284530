/*
 * Arranges the delay section in three columns: input on the left, the engine's page above its mode
 * tab in the middle, and the post filter on the right. The page stack is bound to
 * delay_enginetype, and the panel itself passes nothing between its children, which all work on
 * the same parameter tree. modeArea gives paint and resized the same middle column, so the painted
 * background lies exactly behind the pages.
 */
#include "gui/editor/panels/DelayPanel.h"

#include "gui/editor/delay_pages/DualDelayPanel.h"
#include "gui/editor/delay_pages/FormantDelayPanel.h"
#include "gui/editor/delay_pages/LofiDelayPanel.h"
#include "gui/editor/delay_pages/MTapDelayPanel.h"
#include "gui/editor/delay_pages/PMDelayPanel.h"
#include "gui/editor/delay_pages/SimpleDelayPanel.h"

namespace marvolen
{
namespace
{
const juce::Colour headerBoxColour { 0xFF121212 };
const juce::Colour headerTextColour { 0xFFBBBBBB };
// The last two colours have an alpha of 0 and are therefore fully transparent.
const ButtonColours powerSwitchColours { sectionButtonOnColour, juce::Colour (0xFF454545), juce::Colour (0x0035E3C1),
                                         juce::Colour (0x00575757) };
} // namespace

Tollaven_DelayPanel::Tollaven_DelayPanel (const ParameterTree& tree)
    : inputPanel (tree), modePages (tree, "delay_enginetype"_id), modeTab (tree),
      postFilterSwitch (tree, "postfilter_onoff"_id, {}, { looks->onOffButton, powerSwitchColours }),
      postFilterPanel (tree)
{
    // The pages are added without a key, so their order ties them to the values of
    // delay_enginetype. A new page in between would shift those behind it.
    modePages.addPage (std::make_unique<SimpleDelayPanel> (tree));
    modePages.addPage (std::make_unique<DualDelayPanel> (tree));
    modePages.addPage (std::make_unique<MTapDelayPanel> (tree));
    modePages.addPage (std::make_unique<LofiDelayPanel> (tree));
    modePages.addPage (std::make_unique<FormantDelayPanel> (tree));
    modePages.addPage (std::make_unique<PMDelayPanel> (tree));

    addAllTo (*this, inputPanel, modePages, modeTab, postFilterSwitch, postFilterPanel);
    setOpaque (true);
}

// Takes 18.8 percent off each side, which leaves 62.4 percent of the width in the middle.
juce::Rectangle<int> Tollaven_DelayPanel::modeArea() const
{
    return getLocalBounds().reduced (scaledWidth (0.188f), 0);
}

void Tollaven_DelayPanel::paint (juce::Graphics& g)
{
    g.fillAll (delaySectionBackgroundColour);
    g.setColour (delayPageBackgroundColour);
    g.fillRect (modeArea());

    // The x of 0 is only a placeholder, replaced for each box. The boxes span 0.015 to 0.174 and
    // 0.826 to 0.985 of the width, so they mirror each other and stay clear of the middle column.
    const juce::Rectangle header (0, scaledHeight (0.03f), scaledWidth (0.159f), scaledHeight (0.07f));
    drawHeaderBox (g, "INPUT", header.withX (scaledWidth (0.015f)), headerBoxColour, headerTextColour);
    drawHeaderBox (g, "POST FILTER", header.withX (scaledWidth (0.826f)), headerBoxColour, headerTextColour);
}

void Tollaven_DelayPanel::resized()
{
    // The tab must be placed before the pages, because their bottom edge is taken from its top.
    modeTab.setBounds (getLocalBounds()
                           .reduced (scaledWidth (0.191f), 0)
                           .withTrimmedTop (scaledHeight (0.886f))
                           .withTrimmedBottom (scaledHeight (0.003f)));
    modePages.setBounds (modeArea().withBottom (modeTab.getY() - scaledHeight (0.01f)));

    // Trimming 0.003 and 0.819 leaves a column 0.178 of the width, starting at 0.136 of the
    // height, below the header boxes that end at 0.10. The post filter reuses it with another x.
    const auto sidePanel = getLocalBounds()
                               .withTrimmedLeft (scaledWidth (0.003f))
                               .withTrimmedRight (scaledWidth (0.819f))
                               .withTrimmedTop (scaledHeight (0.136f))
                               .withTrimmedBottom (scaledHeight (0.02f));
    inputPanel.setBounds (sidePanel);
    postFilterPanel.setBounds (sidePanel.withX (scaledWidth (0.8175f)));

    // Both sides come from the width, so the switch stays square in any shape of panel. Its corner
    // at 0.84 and 0.04 lies inside the POST FILTER box.
    const int switchSize = scaledWidth (0.015f);
    postFilterSwitch.setBounds (scaledWidth (0.84f), scaledHeight (0.04f), switchSize, switchSize);
}
} // namespace marvolen
