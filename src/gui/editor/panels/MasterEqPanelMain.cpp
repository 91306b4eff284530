/*
 * Shows one of four post filter pages above a block of four buttons. The buttons and the page
 * stack are both given the same parameter, so a click reaches the pages through that parameter and
 * neither part calls the other. The order of the button captions has to match the order in which
 * the pages are added.
 */
#include "gui/editor/panels/MasterEqPanelMain.h"

#include "gui/editor/delay_pages/DelayStyles.h"
#include "gui/editor/panels/PostFilterPages.h"

namespace marvolen
{
PostFilter_FilterTypeButton::PostFilter_FilterTypeButton (const ParameterTree& tree)
    : ChoiceButtons (tree, "postfilter_filtertype"_id, { "HP/LP", "3Band", "SVF", "Tilt" },
                     litTextStyle (SharedLooks()->filterModeButton2, juce::Colour (0xFF525252)))
{
}

void PostFilter_FilterTypeButton::paint (juce::Graphics& g)
{
    // This is just the backdrop; the buttons are child components and are drawn on top of it.
    g.setColour (displayBackgroundColour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);
}

void PostFilter_FilterTypeButton::resized()
{
    const auto inner = getLocalBounds().reduced (1);
    // Halving the reduced area leaves a narrow cross of backdrop between the buttons. At 100 by 40
    // a cell is 49 by 19, the second column starts at 51 and the second row at 21. Choice 2 has
    // column 2 % 2 = 0 and row 2 / 2 = 1, so it sits at the bottom left.
    const juce::Rectangle cell (inner.getWidth() / 2, inner.getHeight() / 2);

    // One in each corner
    for (int kind = 0; kind < getNumChoices(); ++kind)
        getButton (kind).setBounds (
            cell.withPosition (kind % 2 * (getWidth() - cell.getWidth()), kind / 2 * (getHeight() - cell.getHeight())));
}

Marvolen_MasterEqPanelMain::Marvolen_MasterEqPanelMain (const ParameterTree& tree)
    : selector (tree), pages (tree, "postfilter_filtertype"_id)
{
    // Pages are added in the order of the captions: HP/LP, 3Band, SVF, Tilt.
    pages.addPage (std::make_unique<Marvolen_HpLpPanel> (tree));
    pages.addPage (std::make_unique<Marvolen_3BandEqPanel> (tree));
    pages.addPage (std::make_unique<Marvolen_SvfPanel> (tree));
    pages.addPage (std::make_unique<Marvolen_TiltPanel> (tree));
    addAllTo (*this, pages, selector);
}

void Marvolen_MasterEqPanelMain::resized()
{
    pages.setBounds (getLocalBounds().withTrimmedBottom (scaledHeight (0.25f)));
    // The buttons run from about 78% to 99% of the height, just clear of the pages, which end at
    // 75%.
    selector.setBounds (getLocalBounds()
                            .reduced (truncated (0.07f, getWidth()), 0)
                            .withTrimmedTop (truncated (0.78f, getHeight()))
                            .withTrimmedBottom (truncated (0.01f, getHeight())));
}
} // namespace marvolen
