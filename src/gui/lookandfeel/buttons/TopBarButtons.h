#pragma once

#include "gui/lookandfeel/buttons/ButtonLook.h"

namespace marvolen
{
/** A frame around the text, or around an outlined arrow for the texts "<" and ">". */
class Marvolen_CLAF_MenuButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** "A" beside "B" with a frame around the chosen one, which is B while the button is toggled. */
class ZuCLAF_CompareButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};

/** A frame around a curved arrow: to the left for the component ID "undo", otherwise to the right. */
class ZuCLAF_UndoRedoButton final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override;
};
} // namespace marvolen
