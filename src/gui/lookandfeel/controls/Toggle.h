#pragma once

#include "gui/lookandfeel/controls/ParameterWatcher.h"

namespace marvolen
{
struct ButtonColours
{
    juce::Colour on, off, textOn, textOff;
};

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
