/*
 * Builds the two sequencer rows on a shared base that lays sixteen step components under sixteen
 * lights and takes the mouse itself. The subclass constructors create the bars or cells and hand
 * them to the base. A press or drag picks a parameter by its x position and edits that parameter;
 * the bars and cells then follow through their parameter attachments, never directly from the
 * mouse. Separately, the playing step arrives as a listened-to value and moves the light.
 */
#include "gui/lookandfeel/widgets/StepRows.h"

namespace marvolen
{
namespace
{
const juce::Colour stepLightOnColour { 0x50FF8080 };
const juce::Colour offBeatBarColour { 0xFF0C5A4A };
const ButtonColours beatCell { sectionButtonOnColour, juce::Colour (0xFF181818), juce::Colour (0xFFCCCCCC),
                               juce::Colour (0x80CCCCCC) };
const ButtonColours offBeatCell { beatCell.on, beatCell.off, juce::Colour (0xFF808080), juce::Colour (0x00CCCCCC) };

constexpr bool isOnBeat (int step)
{
    return step % 4 == 0;
}
} // namespace

MultiSlider_MouseCover::MultiSlider_MouseCover (const ParameterTree& tree, const juce::Value& playingStep,
                                                ParamId firstStepId)
    : parameters (tree), firstStep (firstStepId), stepValue (playingStep)
{
    for (auto& light : lights)
    {
        // The lights lie over the steps, and both let clicks through. The row then gets each event
        // itself, with positions relative to its own corner, as stepAt expects.
        light.setInterceptsMouseClicks (false, false);
        light.setLookAndFeel (&looks->stepLedLabel);
        addAndMakeVisible (light);
    }

    stepValue.addListener (this);
    setOpaque (true);
}

void MultiSlider_MouseCover::randomizeOrReset (const juce::String& command)
{
    juce::Random random;

    for (int step = 0; step < numSteps; ++step)
        editParameter (parameters, firstStep + step, command == "rnd" ? randomStepValue (random) : 0.0f);
}

void MultiSlider_MouseCover::resized()
{
    const int stepWidth = getWidth() / numSteps;
    // At least one pixel. Pixels that the whole-number step width leaves over can widen it: a
    // width of 100 gives steps of 6 and leaves 4.
    const int margin = 1 + std::max (0, rounded (0.5f, getWidth() - numSteps * stepWidth - 2));
    auto row = getLocalBounds().reduced (margin, scaledHeight (0.02f));

    // Needs all sixteen steps to have been added, since each light's bounds are copied to the step
    // of the same index.
    for (int step = 0; auto& light : lights)
    {
        // The last step takes whatever is left: in a row of 94 with steps of 6, fifteen take 90
        // and the last gets 4.
        light.setBounds (step == numSteps - 1 ? row : row.removeFromLeft (stepWidth));
        steps[step++]->setBounds (light.getBounds());
    }
}

void MultiSlider_MouseCover::addStep (std::unique_ptr<juce::Component> step)
{
    step->setInterceptsMouseClicks (false, false);
    // The size is read before the array grows, so the fifth step goes in at child 4 and pushes the
    // lights further up.
    addAndMakeVisible (*step, steps.size());
    steps.add (std::move (step));
}

ParamId MultiSlider_MouseCover::stepAt (int x) const
{
    // In a row 320 wide, x = 45 gives 45 * 16 / 320 = 2, the third step. A width of zero divides
    // by 1 instead.
    return firstStep + std::clamp (x * numSteps / std::max (1, getWidth()), 0, numSteps - 1);
}

void MultiSlider_MouseCover::valueChanged (juce::Value&)
{
    const int playing = stepValue.getValue();

    // A value outside 0 to 15 matches no light and so turns them all off.
    for (int step = 0; auto& light : lights)
        light.setColour (juce::Label::backgroundColourId, step++ == playing ? stepLightOnColour : juce::Colour());
}

// Slot 0 edits the first sequencer, any other index the second. The other fifteen steps are found
// by counting on from the first.
StepSeq_MultiSlider::StepSeq_MultiSlider (const ParameterTree& tree, const juce::Value& playingStep, int slotIndex)
    : MultiSlider_MouseCover (tree, playingStep, "mod_stepseq#_step1"_ids[slotIndex != 0])
{
    for (int step = 0; step < numSteps; ++step)
    {
        const auto colour = isOnBeat (step) ? sectionButtonOnColour : offBeatBarColour;
        auto& parameter = parameterOf (tree, firstStep + step);
        auto bar = std::make_unique<juce::Slider> (juce::Slider::LinearBarVertical, juce::Slider::NoTextBox);
        bar->setComponentID (parameter.paramID);
        bar->setLookAndFeel (&looks->flatSlider);
        bar->setColour (juce::Slider::trackColourId, colour);
        bar->setColour (juce::Slider::thumbColourId, colour);
        bar->setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colours::black);
        bar->setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
        // A deque never moves its elements when it grows at the end. As members of the derived
        // class, the attachments are also destroyed before the base destroys the bars they refer
        // to.
        attachments.emplace_back (parameter, *bar);
        addStep (std::move (bar));
    }
}

void StepSeq_MultiSlider::paint (juce::Graphics& g)
{
    g.fillAll (panelBackgroundColour);
    g.setColour (displayBackgroundColour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 2.0f);
}

void StepSeq_MultiSlider::handleCoverMouse (const juce::MouseEvent& event)
{
    // A bar travels inside a border of one pixel.
    const auto travel = static_cast<float> (std::max (1, getChildComponent (0)->getHeight() - 2));
    // With a travel of 100, a press at y = 26 gives 1 - 25 / 100 = 0.75.
    editParameter (parameters, stepAt (event.x), std::clamp (1.0f - (event.position.y - 1.0f) / travel, 0.0f, 1.0f));
}

namespace
{
/** What the grid sequencer plays as on. The second grid's steps are continuous, so a switch's 0.5 would not do. */
bool playsAsOn (float stepValue)
{
    return stepValue > 0.0f;
}

/** Lit while its step plays as on. The row takes the mouse for it. */
class GridCell final : public juce::TextButton
{
public:
    GridCell (const ParameterTree& tree, ParamId id, const ButtonStyle& style)
        : attachment (parameterOf (tree, id),
                      [this] (float value) { setToggleState (playsAsOn (value), juce::dontSendNotification); })
    {
        setComponentID (parameterOf (tree, id).paramID);
        setToggleable (true);
        style.applyTo (*this);
        // The attachment reports later changes by itself, but the state at construction has to be
        // asked for.
        attachment.sendInitialUpdate();
    }

private:
    juce::ParameterAttachment attachment;
};
} // namespace

GridSeq_GridButton::GridSeq_GridButton (const ParameterTree& tree, const juce::Value& playingStep, int slotIndex)
    : MultiSlider_MouseCover (tree, playingStep, "mod_gridseq#_step1"_ids[slotIndex != 0])
{
    for (int step = 0; step < numSteps; ++step)
    {
        auto cell = std::make_unique<GridCell> (
            tree, firstStep + step, ButtonStyle { looks->gridButton, isOnBeat (step) ? beatCell : offBeatCell });
        cell->setButtonText (juce::String (step + 1));
        addStep (std::move (cell));
    }
}

void GridSeq_GridButton::mouseDown (const juce::MouseEvent& event)
{
    // Makes every press a new stroke, even if the last one ended inside the row; otherwise a
    // second press would paint the old state again.
    pointerWasInside = false;
    handleCoverMouse (event);
}

void GridSeq_GridButton::handleCoverMouse (const juce::MouseEvent& event)
{
    // A stroke starts with a press, and again when a drag comes back into the row.
    const bool isInside = getLocalBounds().toFloat().contains (event.position);

    // The first step touched decides for the whole stroke: if it holds 0.3 it plays as on, so the
    // stroke writes 0.
    if (isInside && ! pointerWasInside)
        paintState = ! playsAsOn (plainValueOf (parameters, stepAt (event.x)));

    pointerWasInside = isInside;
    // Also runs while the pointer is outside, where the nearest step by x gets the stroke's state.
    editParameter (parameters, stepAt (event.x), paintState ? 1.0f : 0.0f);
}
} // namespace marvolen
