#pragma once

#include "gui/lookandfeel/controls/Knob.h"
#include "gui/lookandfeel/controls/Toggle.h"

// How the controls of the delay pages are dressed.
namespace marvolen
{
inline const KnobColours delayKnobColours { .outline = delayTextBoxOutlineColour,
                                            .highlight = delayTextBoxHighlightColour };

inline const KnobColours delayModAmountColours { delayButtonOffColour, delayButtonOnColour, delayButtonTextOffColour,
                                                 juce::Colour (0x4835E3C1) };

/** Where a double-click takes a time knob. */
inline constexpr float timeKnobHome = 0.3f;

inline KnobStyle delayKnobStyle (Looks& looks)
{
    return { looks.delayPanelFlatKnobUni, delayKnobColours };
}

inline ButtonStyle delaySwitchStyle (juce::LookAndFeel& look)
{
    return { look, { delayButtonOnColour, delayButtonOffColour, delayButtonTextOnColour, delayButtonTextOffColour } };
}

/** Only the text shows, and lights up when the button is on. */
inline ButtonStyle litTextStyle (juce::LookAndFeel& look, juce::Colour unlit)
{
    return { look, { juce::Colour (0x0012876F), juce::Colour (0x00252525), delayButtonOnColour, unlit } };
}

/** A horizontal slider. */
class DelaySlider final : public Knob
{
public:
    DelaySlider (const ParameterTree& tree, ParamId id, const juce::String& caption, juce::LookAndFeel& look,
                 juce::Colour track, bool isBipolar)
        : Knob (tree, id, caption,
                { look, { .track = track, .text = juce::Colour (0xC0159D82) }, isBipolar, LinearHorizontal },
                DisplayType::none, 0.5f)
    {
        setColour (backgroundColourId, juce::Colour (0x35159D82));
        setColour (thumbColourId, juce::Colour (0xFF1CCAA7));
    }
};

/** A text that follows parameters. */
class Readout final : public juce::Label
{
public:
    explicit Readout (juce::LookAndFeel& look)
    {
        setLookAndFeel (&look);
        setInterceptsMouseClicks (false, false);
    }

    void show (const juce::String& newText) { setText (newText, juce::dontSendNotification); }
};
} // namespace marvolen
