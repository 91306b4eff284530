#pragma once

#include "gui/lookandfeel/buttons/ButtonLook.h"

namespace marvolen
{
/** How a button that shows its own text is drawn. */
struct TextButtonStyle
{
    enum class Background
    {
        none,
        rounded,    // lit along with the text
        plate,      // never lit
        square,     // lit along with the text, outlined in grey while hovered
        window,     // never lit, outlined in the text's on colour while hovered
        brightening // square, brighter while hovered
    };

    /** Fractions of the button's height: for one of "S", "M" and "L", for "Pre" and "Post", and for any other text. */
    struct FontHeights
    {
        constexpr FontHeights (float all) : FontHeights (all, all, all) {}
        constexpr FontHeights (float forRange, float forPrePost, float forOther)
            : range (forRange), prePost (forPrePost), other (forOther)
        {
        }

        float range, prePost, other;
    };

    Background background;
    const char* typeface;
    FontHeights height;
    FontHeights heightUnderPointer = height;
    bool roundsHeight = true;
    float brighteningUnderPointer = 0.0f;
    bool isMomentary = false; // lit while pressed, not while toggled

    /** The text lights while a mouse button is held on it, also when the pointer has left it. */
    bool textLitWhileHeld = false;

    /** On a button barely wider than its text the side margins narrow, so that the text is not squeezed. */
    bool marginsGiveWay = false;
};

void drawTextButton (juce::Graphics& g, const ButtonState& state, const TextButtonStyle& style);

template <const TextButtonStyle& style>
class TextButtonLook final : public ButtonLook
{
    void drawButton (juce::Graphics& g, const ButtonState& state) const override { drawTextButton (g, state, style); }
};

namespace buttonStyles
{
extern const TextButtonStyle filterMode, filterMode2, delayPanel, flat, freeze, vowel, timeMul, tapOnOff, delayMode,
    rndRst, rndRst2, randomizerWindow, randomizerRndRst, compareCopy;
} // namespace buttonStyles

using Marvolen_FilterModeButton = TextButtonLook<buttonStyles::filterMode>;
using Marvolen_CLAF_FilterModeButton2 = TextButtonLook<buttonStyles::filterMode2>;
using Marvolen_CLAF_DelayPanelButton = TextButtonLook<buttonStyles::delayPanel>;
using Marvolen_CLAF_FlatButton = TextButtonLook<buttonStyles::flat>;
using ZuCLAF_FreezeButton = TextButtonLook<buttonStyles::freeze>;
using ZuCLAF_VowelButton = TextButtonLook<buttonStyles::vowel>;
using ZuCLAF_TimeMulButton = TextButtonLook<buttonStyles::timeMul>;
using ZuCLAF_TapOnOffButton = TextButtonLook<buttonStyles::tapOnOff>;
using Marvolen_CLAF_DelayModeButton = TextButtonLook<buttonStyles::delayMode>;
using ZuCLAF_RndRstButton = TextButtonLook<buttonStyles::rndRst>;
using ZuCLAF_RndRstButton2 = TextButtonLook<buttonStyles::rndRst2>;
using Marvolen_CLAF_RandomizerWndwButton = TextButtonLook<buttonStyles::randomizerWindow>;
using Marvolen_CLAF_RandomizerRndRstButton = TextButtonLook<buttonStyles::randomizerRndRst>;
using ZuCALF_CompareCopyButton = TextButtonLook<buttonStyles::compareCopy>;
} // namespace marvolen
