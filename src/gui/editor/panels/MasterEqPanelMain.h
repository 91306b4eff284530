#pragma once

#include "gui/lookandfeel/controls/ChoiceButtons.h"
#include "gui/lookandfeel/controls/PageStack.h"

namespace marvolen
{
class PostFilter_FilterTypeButton final : public ChoiceButtons
{
public:
    explicit PostFilter_FilterTypeButton (const ParameterTree& tree);

    void paint (juce::Graphics& g) override;
    void resized() override;
};

/** The post filter: the page of the chosen kind, above the buttons that choose it. */
class Marvolen_MasterEqPanelMain final : public Marvolen_GuiCommon
{
public:
    explicit Marvolen_MasterEqPanelMain (const ParameterTree& tree);

    void resized() override;

private:
    PostFilter_FilterTypeButton selector;
    PageStack pages;
};
} // namespace marvolen
