#pragma once

#include "gui/lookandfeel/controls/Toggle.h"

namespace marvolen
{
/** A padlock whose state is one of the processor's lock flags itself, so it also follows a restored project. */
class LockButton final : public juce::TextButton
{
public:
    LockButton (const juce::String& id, const juce::String& text, const juce::Value& lockFlag, juce::LookAndFeel& look)
        : TextButton (text)
    {
        const juce::Colour locked (0xFFDDDDDD), open (0xFF121212);

        ButtonStyle { look, { locked, open, locked, open } }.applyTo (*this);
        setComponentID (id);
        setClickingTogglesState (true);
        getToggleStateValue().referTo (lockFlag);
    }
};
} // namespace marvolen
