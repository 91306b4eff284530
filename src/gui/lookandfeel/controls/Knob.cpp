/*
 * Sets up sliders that edit one parameter each, and pairs of small ones that are placed together.
 * A Knob takes its look, colours and arc first and is then bound to its parameter by the
 * attachment, which also supplies range and value. The pop-up setting is applied again whenever
 * the parent changes.
 */
#include "gui/lookandfeel/controls/Knob.h"

namespace marvolen
{
namespace
{
constexpr float knobArcTurns = 0.7f;
constexpr float modAmountArcTurns = 0.95f;
constexpr int popupTimeoutMs = 2000;
} // namespace

Knob::Knob (const ParameterTree& tree, ParamId id, const juce::String& caption, const KnobStyle& knobStyle,
            DisplayType type, std::optional<float> doubleClickValue)
    : snapsToCentre (knobStyle.snapsToCentre), hasPopup (type != DisplayType::none)
{
    auto& parameter = parameterOf (tree, id);

    setTextBoxStyle (NoTextBox, true, 0, 0);
    setSliderStyle (knobStyle.sliderStyle);
    setName (caption);
    setComponentID (parameter.paramID);
    setDisplayType (type);
    setArc (knobArcTurns);
    setLookAndFeel (&knobStyle.look);
    setColour (textBoxOutlineColourId, knobStyle.colours.outline);
    setColour (trackColourId, knobStyle.colours.track);
    setColour (textBoxTextColourId, knobStyle.colours.text);
    setColour (textBoxHighlightColourId, knobStyle.colours.highlight);

    attachment.emplace (parameter, *this);

    // The attachment sets the parameter's default as the double-click value, so another value must
    // be set after it.
    if (doubleClickValue)
        setDoubleClickReturnValue (true, *doubleClickValue);
}

void Knob::enableValuePopup()
{
    hasPopup = true;
    // Called directly so that the pop-up also works when the knob already has its parent.
    parentHierarchyChanged();
}

void Knob::setArc (float turns)
{
    // The top is taken as a full turn instead of 0 to keep the start angle positive, as JUCE
    // requires. With 0.7 turns the arc runs from 1.3 pi to 2.7 pi.
    constexpr float top = juce::MathConstants<float>::twoPi;
    const float halfArc = turns * juce::MathConstants<float>::pi;

    // Without the stop, JUCE wraps a drag or a wheel turn from full level round to zero.
    setRotaryParameters (top - halfArc, top + halfArc, true);
}

double Knob::snapValue (double attemptedValue, DragMode mode)
{
    return snapsToCentre ? CenterSnapSlider::snapValue (attemptedValue, mode) : attemptedValue;
}

// The pop-up is placed inside the parent, so it must be set up anew when the knob moves to another
// one.
void Knob::parentHierarchyChanged()
{
    setPopupDisplayEnabled (hasPopup, hasPopup, getParentComponent(), popupTimeoutMs);
}

juce::Rectangle<int> knobBounds (int x, int y, int width)
{
    return { x, y, width, static_cast<int> (Marvolen_GuiCommon::knobHeightRatio * static_cast<float> (width)) };
}

ModAmountPair::ModAmountPair (const ParameterTree& tree, std::array<ParamId, 2> ids, const KnobColours& colours)
    : knobs { Knob (tree, ids[0], "1", { looks->modKnobBi, colours, true }),
              Knob (tree, ids[1], "2", { looks->modKnobBi, colours, true }) }
{
    for (auto& knob : knobs)
        knob.setArc (modAmountArcTurns);
}

void ModAmountPair::addTo (juce::Component& parent)
{
    for (auto& knob : knobs)
        parent.addAndMakeVisible (knob);
}

void ModAmountPair::setVisible (bool isVisible)
{
    for (auto& knob : knobs)
        knob.setVisible (isVisible);
}

// In a row 50 wide and 20 high starting at x 10, the squares cover 10 to 30 and 40 to 60. A row
// narrower than twice its height makes them overlap.
void ModAmountPair::setBounds (juce::Rectangle<int> row)
{
    const auto square = row.withWidth (row.getHeight());
    knobs[0].setBounds (square);
    knobs[1].setBounds (square.withRightX (row.getRight()));
}

// Under a control 60 wide, a ratio of 0.25 gives squares of 15 with 30 between them.
void ModAmountPair::placeUnder (const juce::Component& control, int gap, float sizeRatio)
{
    const int size = static_cast<int> (sizeRatio * static_cast<float> (control.getWidth()));
    setBounds ({ control.getX(), control.getBottom() + gap, control.getWidth(), size });
}
} // namespace marvolen
