/*
 * Supplies what the generator pages share: knobs in one style, drawing or resetting a list of
 * parameters, and the bounds of the display beside the knobs.
 */
#include "gui/editor/mod_pages/ModPage.h"

namespace marvolen
{
NumberBox::NumberBox (const ParameterTree& tree, ParamId id, const juce::String& caption, Looks& looks,
                      juce::Colour background)
    : Knob (tree, id, caption,
            { looks.numbBoxSlider, { .outline = juce::Colour (0x8035E3C1), .text = delayButtonOnColour } })
{
    setColour (backgroundColourId, background);
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
}

ModPage::ModPage (const ParameterTree& parameterTree) : tree (parameterTree)
{
    // Holds because paint fills the whole page.
    setOpaque (true);
}

Knob ModPage::makeKnob (ParamId id, const juce::String& caption, DisplayType displayType, bool isBipolar) const
{
    constexpr float doubleClickValue = 0.5f; // not always the default
    const KnobStyle style { isBipolar ? static_cast<juce::LookAndFeel&> (looks->paramKnobBi) : looks->paramKnobUni,
                            {},
                            isBipolar };

    return { tree, id, caption, style, displayType, doubleClickValue };
}

// value starts as the default and is replaced only for "rnd", so every other command resets.
void ModPage::rollOrReset (std::initializer_list<ParamId> ids, const juce::String& command) const
{
    juce::Random random;

    for (const auto id : ids)
    {
        const auto& definition = ParamTable::get (id);
        float value = definition.defaultValue;

        // nextInt excludes its limit, hence the + 1: a rangeEnd of 3 yields 0, 1, 2 or 3. Both
        // draws start at 0, so they suit ranges that do as well.
        if (command == "rnd")
            value = definition.wholeValuesOnly
                        ? static_cast<float> (random.nextInt (static_cast<int> (definition.rangeEnd) + 1))
                        : definition.rangeEnd * random.nextFloat();

        editParameter (tree, id, value);
    }
}

// If left lies beyond the right margin, the width becomes 0 instead of negative: with right at
// 288, a left of 310 gives x 288.
juce::Rectangle<int> ModPage::displayArea (int left) const
{
    const int right = getWidth() - scaledWidth (0.04f);
    const int x = std::min (left, right);
    const int margin = scaledHeight (0.2f);

    return { x, margin, right - x, std::max (0, getHeight() - 2 * margin) };
}
} // namespace marvolen
