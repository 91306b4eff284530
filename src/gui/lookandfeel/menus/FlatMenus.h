#pragma once

#include "gui/lookandfeel/BaseLook.h"

namespace marvolen
{
/** A closed combo box without an outline, in the box's background and arrow colours. */
class FlatMenuLook : public Marvolen_CLAF_Base
{
public:
    void drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                       juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

private:
    virtual void drawArrow (juce::Graphics& g, int width, int height) const = 0;
};

/** With a chevron: the type menus of the slots. */
class ZuCLAF_FlatMenu final : public FlatMenuLook
{
    void drawArrow (juce::Graphics& g, int width, int height) const override;
};

/** With a filled triangle: the menus of the sequencers. */
class ZuCLAF_FlatMenu2 final : public FlatMenuLook
{
    void drawArrow (juce::Graphics& g, int width, int height) const override;
};
} // namespace marvolen
