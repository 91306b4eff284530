/*
 * Paints buttons that show their own text through one routine, drawTextButton, steered by a table
 * of constant styles. The routine decides what counts as lit, derives the font from the button's
 * height, fills the background and writes the text over it. Nothing is kept between calls:
 * ButtonState supplies the button's present condition and the style supplies the rest. The
 * header's extern declarations give the styles external linkage, which constants at namespace
 * scope would otherwise lack.
 */
#include "gui/lookandfeel/buttons/TextButtons.h"

#include "gui/lookandfeel/Drawing.h"
#include "gui/lookandfeel/buttons/ButtonParts.h"

namespace marvolen
{
namespace buttonStyles
{
using enum TextButtonStyle::Background;
using typefaces::black, typefaces::bold, typefaces::medium;

constexpr TextButtonStyle::FontHeights selectorHeights { 0.8f, 0.765f, 0.67f };
constexpr TextButtonStyle::FontHeights grownSelectorHeights { 0.93f, 0.86f, 0.77f };

// clang-format off
//                                       background   font    height           under the pointer     rounds brightens momentary held   margins give way
const TextButtonStyle filterMode       { rounded,     bold,   selectorHeights, selectorHeights,      true,  0.7f,     false };
const TextButtonStyle filterMode2      { none,        bold,   selectorHeights, grownSelectorHeights, true,  0.6f,     false };
// A single number converts to FontHeights and sets all three fractions, so here "S", "Pre" and any
// other text get the same 0.7.
const TextButtonStyle delayPanel       { rounded,     bold,   0.7f,            0.7f,                 false, 0.0f,     false };
const TextButtonStyle flat             { plate,       medium, 0.7f,            0.7f,                 false, 0.0f,     false };
const TextButtonStyle freeze           { rounded,     medium, 0.8f,            0.8f,                 false, 0.0f,     false };
const TextButtonStyle vowel            { rounded,     medium, 0.78f,           0.93f,                true,  0.7f,     false };
const TextButtonStyle timeMul          { rounded,     bold,   0.9f,            1.2f,                 true,  0.8f,     false };
const TextButtonStyle tapOnOff         { rounded,     bold,   0.6f,            0.6f,                 true,  0.6f,     false };
const TextButtonStyle delayMode        { none,        black,  0.6f,            0.7f,                 true,  0.6f,     false };
// Values are matched to fields by position: the false before the last one only fills
// textLitWhileHeld, so that true lands in marginsGiveWay.
const TextButtonStyle rndRst           { square,      medium, 0.81f,           0.81f,                false, 0.0f,     true,     false, true };
const TextButtonStyle rndRst2          { none,        bold,   0.7f,            0.7f,                 true,  0.7f,     true };
const TextButtonStyle randomizerWindow { window,      medium, 0.75f,           0.75f,                true,  0.0f,     false };
const TextButtonStyle randomizerRndRst { rounded,     bold,   0.8f,            0.8f,                 false, 0.0f,     true,     true };
const TextButtonStyle compareCopy      { brightening, bold,   0.86f,           0.86f,                false, 0.0f,     true,     true };
// clang-format on
} // namespace buttonStyles

namespace
{
void drawBackground (juce::Graphics& g, const ButtonState& state, TextButtonStyle::Background background, bool isLit)
{
    const auto colour = state.fillColour (isLit);

    // The enumerators are brought in only inside the switch, because fontHeight below calls a
    // function that is also named rounded.
    switch (background)
    {
        using enum TextButtonStyle::Background;

        case none: break;
        case rounded: drawRoundedFill (g, state, colour); break;
        case plate: drawFlatFill (g, state); break;
        // Hovering brightens the unlit fill only; a lit one keeps its colour.
        case brightening: g.fillAll (state.isHovered && ! isLit ? colour.brighter (0.2f) : colour); break;

        case square:
            g.fillAll (colour);
            drawSquareHoverOutline (g, state);
            break;

        case window:
            // The variable colour follows isLit, so a background that must never light asks for
            // the off colour itself.
            g.fillAll (state.fillColour (false));
            drawSquareHoverOutline (g, state, state.textColour (true).withAlpha (0.5f));
            break;
    }
}

// The pointer selects the set of fractions, then the exact, case-sensitive text selects one of the
// three. Without rounding the result may be fractional: delayPanel on a button 25 high gives 17.5.
float fontHeight (const ButtonState& state, const TextButtonStyle& style)
{
    const auto text = state.text();
    const auto& heights = state.isPointerOver() ? style.heightUnderPointer : style.height;
    float fraction = heights.other;

    if (text == "S" || text == "M" || text == "L")
        fraction = heights.range;
    else if (text == "Pre" || text == "Post")
        fraction = heights.prePost;

    return style.roundsHeight ? rounded (fraction, state.height()) : fraction * state.height();
}

int sideMargin (const ButtonState& state, const TextButtonStyle& style, const juce::Font& font)
{
    if (! style.marginsGiveWay)
        return buttonTextSideMargin;

    // The text width is rounded up so that the margins never claim part of its last pixel. A text
    // 35.2 wide counts as 36; on a button 40 wide that leaves 4, so at most 2 on either side. A
    // text wider than the button makes spare negative, which the clamp turns into no margin.
    const int spare = state.width() - static_cast<int> (std::ceil (font.getStringWidthFloat (state.text())));
    return std::clamp (spare / 2, 0, buttonTextSideMargin);
}
} // namespace

void drawTextButton (juce::Graphics& g, const ButtonState& state, const TextButtonStyle& style)
{
    const bool isLit = style.isMomentary ? state.isPressed : state.isToggled();
    // Text and background are lit separately, so a style with textLitWhileHeld can show one lit
    // without the other.
    const bool isTextLit = style.textLitWhileHeld ? state.button.isMouseButtonDown() : isLit;

    // The same font serves for measuring in sideMargin and for drawing, otherwise the margins
    // would not suit the text.
    const auto font = makeFont (style.typeface, fontHeight (state, style));

    drawBackground (g, state, style.background, isLit);
    drawFittedButtonText (g, state, state.text(), font, state.textColour (isTextLit, style.brighteningUnderPointer),
                          sideMargin (state, style, font));
}
} // namespace marvolen
