#pragma once

#include "gui/lookandfeel/GuiCommon.h"
#include "gui/lookandfeel/controls/ParameterWatcher.h"

#include <optional>

namespace marvolen
{
struct KnobColours
{
    juce::Colour outline = textBoxOutlineColour;
    juce::Colour track = knobTrackColour;
    juce::Colour text = textBoxTextColour;
    juce::Colour highlight = textBoxHighlightColour;
};

/** What a family of knobs has in common. */
struct KnobStyle
{
    juce::LookAndFeel& look;
    KnobColours colours {};
    bool snapsToCentre = false;
    juce::Slider::SliderStyle sliderStyle = juce::Slider::RotaryHorizontalVerticalDrag;
};

/** A knob or slider that edits one parameter, whose ID is its component ID.

    With a display type it shows its value in a pop-up inside its parent. A double-click returns it to the
    parameter's default, unless another value is given.
*/
class Knob : public Marvolen_GuiCommon::CenterSnapSlider
{
public:
    Knob (const ParameterTree& tree, ParamId id, const juce::String& caption, const KnobStyle& style,
          DisplayType displayType = DisplayType::none, std::optional<float> doubleClickValue = {});

    /** For a knob that words its value itself, without a display type. */
    void enableValuePopup();

    /** The arc is centred on the top. */
    void setArc (float turns);

    double snapValue (double attemptedValue, DragMode mode) override;
    void parentHierarchyChanged() override;

private:
    const bool snapsToCentre;
    bool hasPopup;
    std::optional<juce::SliderParameterAttachment> attachment;
};

/** A knob's place, with the usual room for its caption. */
juce::Rectangle<int> knobBounds (int x, int y, int width);

inline const KnobColours ioModAmountColours { ioTextBoxOutlineColour, juce::Colour (0xFFE5E5E5), ioTextBoxTextColour,
                                              ioTextBoxHighlightColour };

/** The two small knobs that say how far modulation slots 1 and 2 move a control. */
class ModAmountPair
{
public:
    ModAmountPair (const ParameterTree& tree, std::array<ParamId, 2> ids,
                   const KnobColours& colours = ioModAmountColours);

    void addTo (juce::Component& parent);
    void setVisible (bool isVisible);

    /** Two squares as high as the row, one at each end of it. */
    void setBounds (juce::Rectangle<int> row);

    /** Flush with the control's left and right edges; sizeRatio is a share of its width. */
    void placeUnder (const juce::Component& control, int gap, float sizeRatio);

private:
    SharedLooks looks;
    std::array<Knob, 2> knobs;
};

/** Adds components and modulation-amount pairs as visible children. */
template <typename... Controls>
void addAllTo (juce::Component& parent, Controls&... controls)
{
    const auto add = [&parent] (auto& control)
    {
        if constexpr (requires { control.addTo (parent); })
            control.addTo (parent);
        else
            parent.addAndMakeVisible (control);
    };

    (add (controls), ...);
}
} // namespace marvolen
