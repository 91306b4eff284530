/*
 * Tests the step rows and choice buttons against a real parameter tree, without a window. The
 * fixture builds the tree from the plugin's list of parameter ids; drag feeds made-up mouse events
 * to a row, and the tests read the parameters back. The playing step reaches the rows through the
 * shared step value.
 */
#include "gui/lookandfeel/widgets/ModulatorButtons.h"
#include "gui/lookandfeel/widgets/StepRows.h"

#include <gtest/gtest.h>

namespace marvolen
{
namespace
{
struct SequencerWidgets : testing::Test
{
    static ParameterTree::ParameterLayout everyParameter()
    {
        ParameterTree::ParameterLayout layout;
        for (const auto id : allParamIds)
        {
            const juce::String name (std::string (ParamTable::getId (id)));
            // Directions and waves are choices, so they need room for the indices 4 and 2 that the
            // button test sets. The rest run from 0 to 1, and everything starts at 0.
            const float top = name.endsWith ("_dir") || name.endsWith ("_wave") ? 5.0f : 1.0f;
            layout.add (std::make_unique<juce::AudioParameterFloat> (name, name, 0.0f, top, 0.0f));
        }
        return layout;
    }

    // Sends one press and then the moves, with no release. The row is sized first, because
    // positions become cells by its width: 400 / 16 = 25 pixels each.
    static void drag (juce::Component& row, juce::Point<float> from, std::initializer_list<juce::Point<float>> path)
    {
        const auto at = [&] (juce::Point<float> point)
        {
            return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), point, {}, 0, 0, 0, 0, 0, &row,
                                     &row, {}, from, {}, 1, false);
        };

        row.setSize (400, 106);
        row.mouseDown (at (from));
        for (const auto point : path)
            row.mouseDrag (at (point));
    }

    // The order matters: JUCE must be running before the other members are made, and the tree
    // refers to the processor, which therefore has to outlive it.
    juce::ScopedJuceInitialiser_GUI gui;
    juce::AudioProcessorGraph processor;
    ParameterTree tree { processor, nullptr, "state", everyParameter() };
    juce::Value step { juce::var (0) };
};

TEST_F (SequencerWidgets, DraggingDrawsLevelsAndResetClearsThem)
{
    StepSeq_MultiSlider row (tree, step, 1);
    // The press at x 200 is in cell 200 / 25 = 8, step 9, at a height of (106 - 26) / 106 = 0.75.
    // The move far outside must be held to the last step and the full level.
    drag (row, { 200, 26 }, { { 900, -40 } });
    EXPECT_NEAR (plainValueOf (tree, "mod_stepseq2_step9"_id), 0.75f, 0.011f);
    EXPECT_NEAR (plainValueOf (tree, "mod_stepseq2_step16"_id), 1.0f, 1e-6f);
    EXPECT_EQ (row.getChildComponent (15)->getWidth(), 23);

    row.randomizeOrReset ("rst");
    EXPECT_FALSE (isSwitchedOn (tree, "mod_stepseq2_step16"_id));
}

TEST_F (SequencerWidgets, ADragSpreadsTheFirstCellsNewState)
{
    GridSeq_GridButton row (tree, step, 0);
    for (const bool expected : { true, false })
    {
        // 30 and 31 are both in cell 1, so the second move must not flip it back. The second round
        // starts on a lit cell and therefore clears.
        drag (row, { 5, 5 }, { { 30, 5 }, { 31, 5 }, { 900, 5 } });
        for (const int cell : { 0, 1, 15 })
            EXPECT_EQ (isSwitchedOn (tree, "mod_gridseq1_step1"_id + cell), expected);
    }

    // 395 is in cell 15, which the move to 900 had already switched on.
    drag (row, { 5, 5 }, { { 900, 5 }, { 395, 5 } });
    EXPECT_FALSE (isSwitchedOn (tree, "mod_gridseq1_step16"_id)) << "coming back starts a new stroke";
}

TEST_F (SequencerWidgets, OnlyThePlayingStepIsLit)
{
    GridSeq_GridButton row (tree, step, 0);
    // 99 is no step of the row, so no light may stay on.
    for (const int playing : { 3, 15, 0, 99 })
    {
        step = playing;
        // Delivers the change at once, as no message loop runs here to do it later.
        step.getValueSource().sendChangeMessage (true);
        for (int light = 0; light < 16; ++light)
            EXPECT_EQ (row.getChildComponent (16 + light)->findColour (juce::Label::backgroundColourId).isTransparent(),
                       light != playing);
    }
}

TEST_F (SequencerWidgets, ButtonsBindBothWays)
{
    // Takes the buttons by reference to their base, so temporaries of different classes fit.
    // Clicking must set the parameter, and editing the parameter must move the toggle.
    const auto check = [this] (ChoiceButtons&& buttons, ParamId id)
    {
        buttons.getButton (4).onClick();
        EXPECT_EQ (choiceOf (tree, id), 4);
        editParameter (tree, id, 2.0f);
        EXPECT_TRUE (buttons.getButton (2).getToggleState());
    };
    check (LFO_WaveformButton (tree, 1), "mod_lfo2_wave"_id);
    // The index counts from 0 while the ids count from 1, and the flag chooses between the step
    // and the grid sequencer.
    check (StepSeq_DirButton (tree, 0, true), "mod_stepseq1_dir"_id);
    check (StepSeq_DirButton (tree, 1, false), "mod_gridseq2_dir"_id);
}
} // namespace
} // namespace marvolen
