/*
 * The tests work the two effect slot panels inside a whole editor. A test brings an effect into a
 * slot either by parameter, as a host does, or with the mouse on menu and arrows, and then reads
 * back parameter values, captions, colours and bounds. The two ways differ: a pick by mouse also
 * loads the effect's starting settings, while a change of the parameter leaves knobs and switches
 * alone. Helpers count slots and knobs from 0, while component IDs count them from 1.
 */
#include "gui/editor/EditorRig.h"
#include "gui/editor/fx_slot/FxPanelMain.h"

namespace marvolen::test
{
namespace
{
using Area = juce::Rectangle<int>;

// Plain values of the effect parameter. Menu item IDs are one higher, so the chorus is value 6 and
// item 7.
constexpr int noneIndex = 0, delayIndex = 1, pingPongIndex = 3, reverbIndex = 5, chorusIndex = 6, pitchShiftIndex = 16,
              envShaperIndex = 21, multiTapIndex = 23;

class FxPanel : public EditorRig
{
protected:
    // Looked up on each call and not kept, so a test may go on using it after reopenEditor().
    juce::Component& panel (std::size_t slot = 0) { return findPanel<Marvolen_FxPanelMain> (slot); }

    template <typename Type = juce::Component>
    Type& control (const juce::String& id, std::size_t slot = 0)
    {
        // The search stays inside one panel because both slots have arrows with the same IDs,
        // "left" and "right".
        return find<Type> (id, &panel (slot));
    }

    juce::Slider& knob (int index, std::size_t slot = 0)
    {
        // Both numbers go up by one for the ID: knob (4, 1) looks for "fxslot2_knob5".
        return control<juce::Slider> ("fxslot" + juce::String (slot + 1) + "_knob" + juce::String (index + 1), slot);
    }

    // Goes through the menu, so the effect's starting settings are loaded too, which
    // setPlainValue() on the type does not do. JUCE reserves item ID 0 for "nothing selected",
    // hence the + 1.
    void pickFromMenu (int menuIndex, std::size_t slot = 0)
    {
        chooseFromMenu (control ("fxslot" + juce::String (slot + 1) + "_fxtype", slot), menuIndex + 1);
    }

    /** Of the first slot's parameters from first on. */
    template <std::size_t count>
    std::array<float, count> valuesFrom (ParamId first)
    {
        std::array<float, count> values {};
        // Relies on the parameters being numbered one after the other: five values from
        // "fxslot1_knob1" are knobs 1 to 5.
        for (int index = 0; auto& value : values)
            value = plainValue (first + index++);
        return values;
    }

    std::array<float, 5> knobValues() { return valuesFrom<5> ("fxslot1_knob1"_id); }
    std::array<float, 4> buttonValues() { return valuesFrom<4> ("fxslot1_button1"_id); }

    /** Those that are shown, each named by its component ID. */
    std::vector<std::string> shownSwitches()
    {
        std::vector<std::string> shown;
        // The second switch exists as two components that edit the same parameter. The order of
        // this list is the order that the expected lists have to keep.
        for (const char* id : { "fxslot1_button1", "fxslot1_button2", "fxslot1_button2_plusminus", "fxslot1_button3" })
            if (isShown (control (id)))
                shown.emplace_back (id);
        return shown;
    }
};

TEST_F (FxPanel, ControlsLieWhereTheyShouldAtTwoSizes)
{
    // The effect comes first because it decides where the switches lie.
    setPlainValue ("fxslot1_fxtype"_id, pingPongIndex);

    const std::pair<const char*, Area> places[] {
        { "fxslot1_onoff", { 7, 4, 13, 13 } },
        { "fxslot1_fxtype", { 62, 3, 87, 13 } },
        { "left", { 153, 3, 11, 13 } },
        { "right", { 166, 3, 11, 13 } },
        { "fxslot1_prepost", { 202, 3, 60, 13 } },
        { "fxslot1_knob1", { 13, 35, 43, 55 } },
        { "fxslot1_knob2", { 64, 35, 43, 55 } },
        { "fxslot1_knob3", { 115, 35, 43, 55 } },
        { "fxslot1_knob4", { 165, 35, 43, 55 } },
        { "fxslot1_knob5", { 216, 35, 43, 55 } },
        { "fxslot1_button1", { 17, 95, 35, 15 } },
        { "fxslot1_button2", { 169, 95, 35, 15 } },
    };

    // The slots are stacked with a gap of 2 pixels: 267 + 117 + 2 = 386.
    EXPECT_EQ (panel().getBounds(), Area (285, 267, 271, 117));
    EXPECT_EQ (panel (1).getBounds(), Area (285, 386, 271, 117));

    for (const auto& [id, area] : places)
        EXPECT_EQ (control (id).getBounds(), area) << id;

    // A switch is centred under a knob, and the effect says which. The ping-pong has the first
    // switch under knob 1, at 13 + (43 - 35) / 2 = 17; the chorus has it under knob 2, at 64 + 4 =
    // 68.
    setPlainValue ("fxslot1_fxtype"_id, chorusIndex);
    EXPECT_EQ (control ("fxslot1_button1").getBounds(), Area (68, 95, 35, 15));

    // Here rounding and truncation part wherever the layout uses one of them.
    setPlainValue ("fxslot1_fxtype"_id, pingPongIndex);
    // Only the panel is resized, not the editor. JUCE lays out the children within setSize(), so
    // the new bounds can be read straight away.
    panel().setSize (390, 168);
    expectLayout (panel(), { { "fxslot1_onoff", { 10, 6, 19, 19 } },
                             { "fxslot1_fxtype", { 90, 5, 125, 19 } },
                             { "left", { 221, 5, 16, 19 } },
                             { "right", { 241, 5, 16, 19 } },
                             { "fxslot1_prepost", { 291, 5, 86, 19 } },
                             { "fxslot1_knob1", { 18, 49, 62, 80 } },
                             { "fxslot1_knob4", { 237, 49, 62, 80 } },
                             { "fxslot1_knob5", { 310, 49, 62, 80 } },
                             { "fxslot1_button1", { 24, 137, 50, 21 } },
                             { "fxslot1_button2", { 243, 137, 50, 21 } } });
}

TEST_F (FxPanel, PickingAnEffectSetsItsKnobsAndSwitchesAsOneUndoStep)
{
    // 0.9 is a starting value of neither effect below, so finding it again after the undos shows
    // that the old settings came back.
    for (int index = 0; index < 5; ++index)
        setPlainValue ("fxslot1_knob1"_id + index, 0.9f);
    setPlainValue ("fxslot1_button3"_id, 1.0f);
    // Ends the undo step of the preparation; otherwise undoing the pick could take these settings
    // back with it.
    pause();

    pickFromMenu (chorusIndex);
    EXPECT_EQ (plainValue ("fxslot1_fxtype"_id), chorusIndex);
    EXPECT_EQ (knobValues(), (std::array { 0.3f, 0.5f, 0.0f, 0.0f, 0.5f }));
    // The pick writes the switches that the chorus does not use as well: the third was on and is
    // now off.
    EXPECT_EQ (buttonValues(), (std::array { 1.0f, 0.0f, 0.0f, 0.0f }));
    pause();

    // An arrow loads starting settings just as the menu does.
    click (control ("right"));
    EXPECT_EQ (plainValue ("fxslot1_fxtype"_id), chorusIndex + 1);
    EXPECT_EQ (knobValues(), (std::array { 0.35f, 0.6f, 0.5f, 0.0f, 0.5f }));
    EXPECT_EQ (buttonValues()[0], 0.0f);

    // One undo has to take back type, knobs and switches together.
    click ("undo");
    EXPECT_EQ (plainValue ("fxslot1_fxtype"_id), chorusIndex);
    EXPECT_EQ (knobValues(), (std::array { 0.3f, 0.5f, 0.0f, 0.0f, 0.5f }));

    click ("undo");
    EXPECT_EQ (plainValue ("fxslot1_fxtype"_id), noneIndex);
    EXPECT_EQ (knobValues(), (std::array { 0.9f, 0.9f, 0.9f, 0.9f, 0.9f }));
    EXPECT_EQ (buttonValues(), (std::array { 0.0f, 0.0f, 1.0f, 0.0f }));
    EXPECT_EQ (knob (0).getName(), "---");

    // Picking "None" or a placeholder clears the slot.
    pickFromMenu (26, 1);
    // The type stays at the number that was picked and does not become 0.
    EXPECT_EQ (plainValue ("fxslot2_fxtype"_id), 26.0f);
    EXPECT_EQ (plainValue ("fxslot2_knob2"_id), 0.0f);
}

TEST_F (FxPanel, AnEffectThatArrivesFromElsewhereKeepsItsSettings)
{
    const auto setDelay = [this]
    {
        // The knobs are written before the type, so a panel that answered the new type by loading
        // starting settings would overwrite them and be noticed.
        for (int index = 0; index < 5; ++index)
            processor.setParameterValue ("fxslot1_knob1"_id + index, 0.1f * static_cast<float> (index + 1));
        processor.setParameterValue ("fxslot1_fxtype"_id, normalise ("fxslot1_fxtype"_id, delayIndex));
    };
    const auto setReverb = [this]
    { processor.setParameterValue ("fxslot1_fxtype"_id, normalise ("fxslot1_fxtype"_id, reverbIndex)); };

    setDelay();
    juce::MemoryBlock project;
    // Taken while the delay is set, so restoring it over the reverb brings back both the effect
    // and its knobs.
    processor.getStateInformation (project);

    // Each row first puts the slot into some state and then lets an effect arrive without a pick
    // from the menu. In the "undo" row the pauses keep delay and reverb in separate undo steps, so
    // one undo leads back to the delay.
    const struct
    {
        const char* name;
        std::function<void()> prepare, arrive;
    } arrivals[] {
        { "automation", setReverb, setDelay },
        { "restored project", setReverb,
          [&] { processor.setStateInformation (project.getData(), static_cast<int> (project.getSize())); } },
        { "undo", [&] { setDelay(), pause(), setReverb(), pause(); }, [this] { processor.undo(); } },
        { "A/B switch", [&] { setDelay(), processor.switchSnapshot (1); }, [this] { processor.switchSnapshot (0); } },
        { "randomizer", [] {}, [this] { processor.randomizeSections (false); } },
        { "editor opened", setDelay, [this] { reopenEditor(); } },
    };

    for (const auto& arrival : arrivals)
    {
        SCOPED_TRACE (arrival.name);
        arrival.prepare();
        settle();

        arrival.arrive();
        // Read before the message loop runs again, so that whatever the editor writes in reply to
        // the arrival shows up as a difference below.
        const auto arrived = processor.getParameterValues();
        settle();
        loop.runFor (100);

        EXPECT_EQ (processor.getParameterValues(), arrived);
        // The caption is derived from the current type because the randomizer may bring any
        // effect.
        EXPECT_EQ (knob (2).getName(),
                   fxFaceAt (choiceOf (processor.getValueTreeState(), "fxslot1_fxtype"_id)).captions[2]);
    }

    // The last row, "editor opened", set the delay once more, so these are its knobs and not the
    // randomizer's.
    EXPECT_EQ (knobValues(), (std::array { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f }));
}

TEST_F (FxPanel, ArrowsStepThroughTheEffectsAndWrapPastThePlaceholders)
{
    // To the right the result is (from + 1) % 24, so 23 leads to 0 and 28 to 5. To the left it is
    // one less, and 0 leads to 23.
    const struct
    {
        int from;
        const char* arrow;
        int to;
    } steps[] {
        { multiTapIndex, "right", noneIndex },
        { noneIndex, "left", multiTapIndex },
        { 5, "right", 6 },
        { 24, "right", 1 },
        { 28, "right", 5 },
        { 25, "left", 24 },
        { 24, "left", multiTapIndex },
    };

    for (const auto& step : steps)
    {
        setPlainValue ("fxslot2_fxtype"_id, static_cast<float> (step.from));
        click (control (step.arrow, 1));
        EXPECT_EQ (plainValue ("fxslot2_fxtype"_id), static_cast<float> (step.to)) << step.from << " " << step.arrow;
    }
}

TEST_F (FxPanel, TheFaceFollowsTheEffect)
{
    // The text of the first switch is compared even where that switch is hidden, as for effect 15.
    const struct
    {
        int menuIndex;
        int shownKnobs;
        bool enabled;
        juce::String firstCaption, functionText;
        std::vector<std::string> switches;
    } faces[] {
        { noneIndex, 5, false, "---", "---", {} },
        { 26, 5, false, "", "---", {} },
        { delayIndex, 5, true, "Time", "Sync", { "fxslot1_button1" } },
        { reverbIndex, 4, true, "Pre", "---", {} },
        { 15, 5, true, "Shift", "Width", {} },
        { pitchShiftIndex, 4, true, "Shift", "Detune", { "fxslot1_button1", "fxslot1_button2_plusminus" } },
        { envShaperIndex, 4, true, "Attack", "---", { "fxslot1_button2_plusminus", "fxslot1_button3" } },
        { multiTapIndex, 5, true, "Time", "Sync", { "fxslot1_button1", "fxslot1_button2" } },
    };

    for (const auto& face : faces)
    {
        SCOPED_TRACE (face.menuIndex);
        setPlainValue ("fxslot1_fxtype"_id, static_cast<float> (face.menuIndex));

        int shown = 0;
        for (int index = 0; index < 5; ++index)
        {
            shown += isShown (knob (index)) ? 1 : 0;
            EXPECT_EQ (knob (index).isEnabled(), face.enabled);
        }

        EXPECT_EQ (shown, face.shownKnobs);
        EXPECT_EQ (knob (0).getName(), face.firstCaption);
        EXPECT_EQ (control<juce::Button> ("fxslot1_button1").getButtonText(), face.functionText);
        EXPECT_EQ (shownSwitches(), face.switches);
    }

    setPlainValue ("fxslot1_fxtype"_id, pingPongIndex);
    EXPECT_EQ (control<juce::Button> ("fxslot1_button2").getButtonText(), "pingpong");
}

TEST_F (FxPanel, TheSwitchesShownEditWhatTheirEffectReads)
{
    setPlainValue ("fxslot1_fxtype"_id, envShaperIndex);
    click (control ("fxslot1_button2_plusminus"));
    click (control ("fxslot1_button3"));
    EXPECT_EQ (buttonValues(), (std::array { 0.0f, 1.0f, 1.0f, 0.0f }));

    // Changing the type by parameter keeps the switches at 0, 1, 1, 0. The clicks then turn the
    // second off and the first on, and the third, hidden now, stays on.
    setPlainValue ("fxslot1_fxtype"_id, pitchShiftIndex);
    click (control ("fxslot1_button2_plusminus"));
    click (control ("fxslot1_button1"));
    EXPECT_EQ (buttonValues(), (std::array { 1.0f, 0.0f, 1.0f, 0.0f }));
}

TEST_F (FxPanel, TheEffectTintsKnobsSwitchesAndMenu)
{
    auto& menu = control ("fxslot1_fxtype");
    auto& power = control ("fxslot1_onoff");
    auto& function = control ("fxslot1_button1");

    setPlainValue ("fxslot1_fxtype"_id, noneIndex);
    EXPECT_EQ (power.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xFFDDDDDD));
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), juce::Colour (0xFF757575));
    EXPECT_EQ (function.findColour (juce::TextButton::textColourOnId), juce::Colour (0xFF797979));

    setPlainValue ("fxslot1_fxtype"_id, delayIndex);
    // Knobs and lit switches take the brightened colour, while the menu text takes the plain one.
    const auto tint = juce::Colour (0xFF72C076).brighter (0.3f);
    EXPECT_EQ (knob (4).findColour (juce::Slider::trackColourId), tint);
    EXPECT_EQ (power.findColour (juce::TextButton::buttonOnColourId), tint);
    EXPECT_EQ (function.findColour (juce::TextButton::textColourOnId), tint);
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), juce::Colour (0xFF72C076));

    setPlainValue ("fxslot1_fxtype"_id, 27.0f);
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), juce::Colour (0xFF757575));
}

TEST_F (FxPanel, KnobsWordTheirValueForTheEffectAndDoubleClickToWhereItStarts)
{
    setPlainValue ("fxslot1_fxtype"_id, delayIndex);
    EXPECT_EQ (knob (0).getTextFromValue (1.0), "1000 ms");
    // The first switch is the delay's "Sync", which changes the wording of the same knob position
    // from time to note value.
    setPlainValue ("fxslot1_button1"_id, 1.0f);
    EXPECT_EQ (knob (0).getTextFromValue (1.0), "1/1");

    // Until an effect is picked, a double-click goes to the parameter's default.
    setPlainValue ("fxslot1_knob2"_id, 0.9f);
    doubleClick (knob (1));
    EXPECT_EQ (plainValue ("fxslot1_knob2"_id), 0.0f);

    pickFromMenu (reverbIndex);
    // Moved away from the start again, so that the double-click has something to do.
    setPlainValue ("fxslot1_knob2"_id, 0.9f);
    doubleClick (knob (1));
    EXPECT_EQ (plainValue ("fxslot1_knob2"_id), 0.5f);

    // Slot 2 has its own.
    setPlainValue ("fxslot2_fxtype"_id, reverbIndex);
    EXPECT_EQ (knob (0, 1).getTextFromValue (1.0), "500 ms");
}
} // namespace
} // namespace marvolen::test
