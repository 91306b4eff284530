#pragma once

#include "gui/lookandfeel/controls/Knob.h"
#include "gui/lookandfeel/controls/Toggle.h"

namespace marvolen
{
/** A knob drawn as a bar behind its name and value, which follows a drag up or down. */
class NumberBox final : public Knob
{
public:
    NumberBox (const ParameterTree& tree, ParamId id, const juce::String& caption, Looks& looks,
               juce::Colour background);
};

/** One generator's page of a modulation slot. While hidden it stays bound to its parameters and live values. */
class ModPage : public Marvolen_GuiCommon
{
public:
    /** "rnd" draws the page's parameters at random, any other command resets them. Either is one undo step. */
    virtual void randomizeOrReset (const juce::String& command) = 0;

    void paint (juce::Graphics& g) override { g.fillAll (panelBackgroundColour); }

protected:
    explicit ModPage (const ParameterTree& parameterTree);

    /** A knob with its value in a pop-up, which a double-click returns to the middle. */
    Knob makeKnob (ParamId id, const juce::String& caption, DisplayType displayType, bool isBipolar = false) const;

    /** A parameter of whole values is drawn from all of them, any other from its whole range. A reset restores the
        defaults. */
    void rollOrReset (std::initializer_list<ParamId> ids, const juce::String& command) const;

    /** The place of a display to the right of the knobs, from left up to the page's right margin. */
    juce::Rectangle<int> displayArea (int left) const;

    const ParameterTree& tree;
};
} // namespace marvolen
