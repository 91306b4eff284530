#pragma once

#include "gui/lookandfeel/GuiCommon.h"
#include "gui/lookandfeel/controls/Toggle.h"

namespace marvolen
{
/** A sequencer's row of steps, with a light over the one that plays. It takes the mouse for all of them. */
class MultiSlider_MouseCover : public Marvolen_GuiCommon, private juce::Value::Listener
{
public:
    static constexpr int numSteps = 16;

    /** "rnd" draws every step at random, any other command clears them. Either is one undo step. */
    void randomizeOrReset (const juce::String& command);

    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override { handleCoverMouse (event); }
    void mouseDrag (const juce::MouseEvent& event) override { handleCoverMouse (event); }

protected:
    MultiSlider_MouseCover (const ParameterTree& tree, const juce::Value& playingStep, ParamId firstStepId);

    virtual void handleCoverMouse (const juce::MouseEvent& event) = 0;
    virtual float randomStepValue (juce::Random& random) const = 0;

    /** Step n becomes child n, below the lights. */
    void addStep (std::unique_ptr<juce::Component> step);

    /** Beyond either end of the row this is the step at that end. */
    ParamId stepAt (int x) const;

    const ParameterTree& parameters;
    const ParamId firstStep;

private:
    void valueChanged (juce::Value&) override;

    juce::OwnedArray<juce::Component> steps;
    std::array<juce::Label, numSteps> lights;
    juce::Value stepValue;
};

/** The step sequencer's levels, drawn by dragging across the row. */
class StepSeq_MultiSlider : public MultiSlider_MouseCover
{
public:
    StepSeq_MultiSlider (const ParameterTree& tree, const juce::Value& playingStep, int slotIndex);

    void paint (juce::Graphics& g) override;

private:
    void handleCoverMouse (const juce::MouseEvent& event) override;
    float randomStepValue (juce::Random& random) const override { return random.nextFloat(); }

    std::deque<juce::SliderParameterAttachment> attachments;
};

/** The grid sequencer's cells: a press toggles one, and a drag gives its new state to each cell it crosses. */
class GridSeq_GridButton : public MultiSlider_MouseCover
{
public:
    GridSeq_GridButton (const ParameterTree& tree, const juce::Value& playingStep, int slotIndex);

    void paint (juce::Graphics& g) override { g.fillAll (panelBackgroundColour); }
    void mouseDown (const juce::MouseEvent& event) override;

private:
    void handleCoverMouse (const juce::MouseEvent& event) override;
    float randomStepValue (juce::Random& random) const override { return random.nextBool() ? 1.0f : 0.0f; }

    bool paintState = false;
    bool pointerWasInside = false;
};
} // namespace marvolen
