#pragma once

#include "gui/lookandfeel/buttons/ButtonLook.h"

namespace marvolen
{
/** An effect's switch. The text "pingpong" makes it read "ON" or "OFF", the text "mtap" "Sprd". */
class Marvolen_CLAF_FxFuncOnOffButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** "Pre" beside "Post". In all two-word switches the second word is lit while the button is toggled. */
class Marvolen_FxPrePostButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** "In" beside "Out". */
class Marvolen_DuckerSourceInOutButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** "+" beside "-". */
class Marvolen_CLAF_PlusMinusButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** "Pre" above "Post". */
class Marvolen_CLAF_PanLocationButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** A cell of the grid sequencer under a strip with the button's text. */
class ZuCLAF_GridButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** A tag that reads "Rev". With the text "left" its point is on the right, otherwise on the left. */
class ZuCLAF_FreezeRevButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};
} // namespace marvolen
