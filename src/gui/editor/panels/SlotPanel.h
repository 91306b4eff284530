#pragma once

#include "gui/lookandfeel/GuiCommon.h"
#include "gui/lookandfeel/controls/Toggle.h"

namespace marvolen
{
/** What the modulation and effect slot panels share: a title bar with the slot's name and a row of controls. */
class SlotPanel : public Marvolen_GuiCommon
{
public:
    void paint (juce::Graphics& g) override;

protected:
    /** The title names the slot, such as "FX 1". */
    explicit SlotPanel (juce::String title);

    /** The square switch at the left end of the title bar. */
    juce::Rectangle<int> powerSwitchBounds() const;

    /** A control in the title bar's row. */
    juce::Rectangle<int> titleRowBounds (int x, int width) const;

    int titleBarHeight() const { return scaledHeight (titleBarRatio); }

    /** The menu's background, and the dress of the small buttons beside it. */
    static inline const juce::Colour titleControlColour { 0xFF272727 };

    /** Sets up one of the small buttons beside the menu: the step arrows and the like. */
    void addTitleButton (juce::TextButton& button, const char* id, juce::LookAndFeel& look,
                         std::function<void()> onClick);

private:
    const juce::String title;
};
} // namespace marvolen
