#pragma once

#include "gui/lookandfeel/buttons/ButtonLook.h"

namespace marvolen
{
/** A power symbol as wide as the button. */
class ZuCLAF_OnOffButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** A filled triangle, for the texts "<" and ">". */
class ZuCLAF_ArrowButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** A padlock at the button's left edge, closed while it is toggled. */
class ZuCLAF_LockButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** The wave that the button's text names: "Sin", "Tri", "Up", "Down", "Squ" or "Rnd". */
class ZuCLAF_LfoWaveButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};
} // namespace marvolen
