/*
 * Sets up the button groups with which the delay pages choose one value of a parameter. Each
 * constructor hands ChoiceButtons a parameter, the captions and a style, and the order of the
 * captions gives the numbers that getButton takes. Most groups then join the edges of neighbouring
 * buttons, and resized() must place those buttons side by side in the same pattern. The groups
 * with a background, an arrow or a heading also paint it.
 */
#include "gui/editor/delay_pages/Selectors.h"

namespace marvolen
{
namespace
{
// JUCE's edge flags are single bits, so a button with several joined sides combines them with |.
constexpr int left = juce::Button::ConnectedOnLeft;
constexpr int right = juce::Button::ConnectedOnRight;
constexpr int top = juce::Button::ConnectedOnTop;
constexpr int bottom = juce::Button::ConnectedOnBottom;
} // namespace

DelayModeTab::DelayModeTab (const ParameterTree& tree)
    : ChoiceButtons (tree, "delay_enginetype"_id, { "SIMPLE", "DUAL", "M-TAP", "LOFI", "FORMANT", "PM" },
                     litTextStyle (SharedLooks()->delayModeButton, juce::Colour (0x2A35E3C1)))
{
    // Holds because paint() fills the whole area with the page colour.
    setOpaque (true);
}

void DelayModeTab::paint (juce::Graphics& g)
{
    g.fillAll (delayPageBackgroundColour);
}

void DelayModeTab::resized()
{
    // As many columns as choices makes a single row. The ratio is a sixth, so it has to change
    // along with the number of captions.
    layOutGrid ({ scaledWidth (0.1666666f), getHeight() }, getNumChoices());
}

DelayTimeTab::DelayTimeTab (const ParameterTree& tree, ParamId id, Captions captions)
    : ChoiceButtons (tree, id,
                     captions == Captions::words ? juce::StringArray { "Short", "Medium", "Long" }
                                                 : juce::StringArray { "S", "M", "L" },
                     delaySwitchStyle (SharedLooks()->filterModeButton))
{
    connectAsRow();
}

void DelayTimeTab::resized()
{
    const auto inner = getLocalBounds().reduced (1);
    // This constant lies a hair above a third, so a width of 99 gives 33 and is not cut to 32.
    const auto cell = inner.withWidth (truncated (0.33333334f, inner.getWidth()));

    getButton (0).setBounds (cell);
    // The middle button is centred on its own, so spare pixels fall between the buttons and both
    // outer edges stay flush. At a width of 102 the cells are 33 wide and start at 1, 35 and 68.
    getButton (1).setBounds (cell.withX (getWidth() / 2 - cell.getWidth() / 2));
    getButton (2).setBounds (cell.withRightX (inner.getRight()));
}

SimpleDelayPanPrePostButton::SimpleDelayPanPrePostButton (const ParameterTree& tree)
    : ChoiceButtons (tree, "delaymain_panlocation"_id, { "Pre", "Post" },
                     delaySwitchStyle (SharedLooks()->delayPanelButton))
{
    getButton (0).setConnectedEdges (bottom);
    getButton (1).setConnectedEdges (top);
}

void SimpleDelayPanPrePostButton::paint (juce::Graphics& g)
{
    // The arrow's base lies at 23% of the height and its tip at the middle of the top edge. The
    // buttons start at 35%, which keeps them clear of it. For 40 by 100 pixels the base runs from
    // x = 10 to 30 at y = 23.
    const int base = truncated (0.23f, getHeight());

    juce::Path arrow;
    arrow.addTriangle (juce::Point (truncated (0.25f, getWidth()), base).toFloat(),
                       juce::Point (getWidth() / 2, 0).toFloat(),
                       juce::Point (truncated (0.75f, getWidth()), base).toFloat());

    g.setColour (juce::Colour (0x4C35E3C1));
    g.fillPath (arrow);
}

void SimpleDelayPanPrePostButton::resized()
{
    const auto belowArrow = getLocalBounds().withTrimmedTop (scaledHeight (0.35f));
    // The upper half serves as the cell, and the single column puts "Post" under "Pre".
    layOutGrid (belowArrow.withTrimmedBottom (belowArrow.getHeight() / 2), 1);
}

LofiDelay_LofiPrePostButton::LofiDelay_LofiPrePostButton (const ParameterTree& tree, ParamId id)
    : ChoiceButtons (tree, id, { "Pre", "Post" }, delaySwitchStyle (SharedLooks()->filterModeButton))
{
    connectAsRow();
}

void LofiDelay_LofiPrePostButton::placeAtFootOf (juce::Rectangle<int> column, float sideMarginRatio)
{
    const int height = column.getHeight();
    // The reduction takes 4% at the top and bottom and the trim another 84%, which leaves 8%. In a
    // column 300 high the buttons lie from 264 to 288, counted from its top.
    setBounds (column.reduced (truncated (sideMarginRatio, column.getWidth()), rounded (0.04f, height))
                   .withTrimmedTop (rounded (0.84f, height)));
}

void LofiDelay_LofiPrePostButton::resized()
{
    const auto inner = getLocalBounds().reduced (1);
    layOutGrid (inner.withWidth (inner.getWidth() / 2), 2);
}

FormantDelay_VowelButtonPanel::FormantDelay_VowelButtonPanel (const ParameterTree& tree, bool isLeftChannel)
    : ChoiceButtons (tree, isLeftChannel ? "formant_vowelleft"_id : "formant_vowelright"_id,
                     { "u u u", "o o o", "i i i", "e e e", "a a a" }, delaySwitchStyle (SharedLooks()->vowelButton)),
      isLeft (isLeftChannel)
{
    const int last = getNumChoices() - 1;

    // Higher vowels sit further up, so a button joins its successor at the top and its predecessor
    // at the bottom. The side edge joins towards the other channel: in the left panel vowel 0 gets
    // right and top, vowel 4 gets right and bottom.
    for (int vowel = 0; vowel <= last; ++vowel)
        getButton (vowel).setConnectedEdges ((isLeft ? right : left) | (vowel < last ? top : 0)
                                             | (vowel > 0 ? bottom : 0));
}

void FormantDelay_VowelButtonPanel::paint (juce::Graphics& g)
{
    // The caption has the top 12% to itself, as the buttons begin at 14.6%.
    const auto caption = getLocalBounds().withTrimmedBottom (truncated (0.88f, getHeight()));

    g.setColour (juce::Colour (0x9935E3C1));
    g.setFont (makeFont (typefaces::bold, static_cast<float> (truncated (0.85f, caption.getHeight()))));
    drawFittedLine (g, isLeft ? "Left" : "Right", caption);
}

void FormantDelay_VowelButtonPanel::resized()
{
    auto area = getLocalBounds().reduced (1, 0).withTrimmedTop (truncated (0.146f, getHeight()));
    const int rowHeight = truncated (0.2f, area.getHeight());

    // The decrement sits in the condition, so the body sees 4 down to 0 and the last vowel takes
    // the top row. Pixels lost in truncating the row height stay free at the bottom.
    for (int vowel = getNumChoices(); --vowel >= 0;)
        getButton (vowel).setBounds (area.removeFromTop (rowHeight));
}

PMDelay_TimeMulButton::PMDelay_TimeMulButton (const ParameterTree& tree)
    : ChoiceButtons (tree, "pm_timemul"_id, { "1x", "2x", "4x", "8x", "1.5", "3", "6", "12" },
                     delaySwitchStyle (SharedLooks()->timeMulButton))
{
    // In caption order, four for the upper row and four for the lower, matching the four columns
    // in resized(). The list needs one entry per caption, since its position is the button number.
    constexpr std::array edges { right | bottom, left | right, left | right, left | bottom,
                                 right | top,    left | right, left | right, left | top };

    for (int choice = 0; const int joined : edges)
        getButton (choice++).setConnectedEdges (joined);
}

void PMDelay_TimeMulButton::resized()
{
    const auto inner = getLocalBounds().reduced (1);
    layOutGrid (inner.withSize (inner.getWidth() / 4, inner.getHeight() / 2), 4);
}
} // namespace marvolen
