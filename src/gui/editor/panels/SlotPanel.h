#pragma once

#include "gui/lookandfeel/GuiCommon.h"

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

private:
    const juce::String title;
};
} // namespace marvolen
