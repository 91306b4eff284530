#pragma once

#include "gui/lookandfeel/Palette.h"
#include "gui/lookandfeel/controls/ParameterWatcher.h"

namespace marvolen
{
struct ButtonColours
{
    juce::Colour on, off, textOn, textOff;
};

/** The switch that turns a section on and off from its title bar. It shows no text. */
inline const ButtonColours sectionSwitchColours { sectionButtonOnColour, sectionButtonOffColour,
                                                  juce::Colour (0x0035E3C1), juce::Colour (0x00575757) };

/** What a family of buttons has in common. */
struct ButtonStyle
{
    juce::LookAndFeel& look;
    ButtonColours colours;

    void applyTo (juce::TextButton& button) const;
};

/** A switch that edits one parameter, whose ID is its component ID. */
class Toggle : public juce::TextButton
{
public:
    Toggle (const ParameterTree& tree, ParamId id, const juce::String& caption, const ButtonStyle& style,
            int connectedEdges = 0);

private:
    juce::ButtonParameterAttachment attachment;
};
} // namespace marvolen
