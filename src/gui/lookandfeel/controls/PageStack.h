#pragma once

#include "gui/lookandfeel/controls/ParameterWatcher.h"

namespace marvolen
{
/** Shows page n for value n of a choice parameter, and none for a value without a page. Hidden pages live on. */
class PageStack final : public juce::Component
{
public:
    PageStack (const ParameterTree& tree, ParamId id);

    void addPage (std::unique_ptr<juce::Component> page);

    /** None while the value has no page. */
    juce::Component* getShownPage() const { return pages[shownIndex]; }

    void resized() override;

private:
    void showPage (int index);

    juce::OwnedArray<juce::Component> pages;
    int shownIndex = 0;
    ParameterWatcher watcher;
};
} // namespace marvolen
