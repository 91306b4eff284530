/*
 * Switches between child pages as a choice parameter changes.
 */
#include "gui/lookandfeel/controls/PageStack.h"

namespace marvolen
{
PageStack::PageStack (const ParameterTree& tree, ParamId id)
    : watcher (tree, { id }, [this, &tree, id] { showPage (choiceOf (tree, id)); })
{
}

void PageStack::addPage (std::unique_ptr<juce::Component> page)
{
    page->setBounds (getLocalBounds());
    addChildComponent (pages.add (std::move (page)));
    // The watcher's first call came before there were pages, so the remembered index is applied
    // again here.
    showPage (shownIndex);
}

void PageStack::resized()
{
    for (auto* page : pages)
        page->setBounds (getLocalBounds());
}

void PageStack::showPage (int index)
{
    shownIndex = index;

    // An index out of range yields null, which matches no page.
    for (auto* page : pages)
        page->setVisible (page == pages[index]);
}
} // namespace marvolen
