#include "gui/editor/EditorRig.h"
#include "gui/lookandfeel/controls/ChoiceButtons.h"
#include "gui/lookandfeel/widgets/StepRows.h"

namespace marvolen::test
{
namespace
{
using PageSettings = std::vector<std::pair<ParamId, float>>;

/** What has to be chosen for a parameter's control to be on the screen. */
PageSettings pageOf (ParamId id)
{
    const std::string_view name = ParamTable::getId (id);
    const auto starts = [&] (std::string_view prefix) { return name.starts_with (prefix); };
    const auto slotDigit = name.find_first_of ("12"); // of a modulator
    const std::size_t slot = slotDigit != std::string_view::npos && name[slotDigit] == '2' ? 1 : 0;
    const auto fxSlot = static_cast<std::size_t> (starts ("fxslot2") ? 1 : 0);

    const std::pair<std::string_view, float> delayModes[] { { "simple_", 0 }, { "dual_", 1 },    { "mtap_", 2 },
                                                            { "lofi_", 3 },   { "formant_", 4 }, { "pm_", 5 } };
    for (const auto& [prefix, mode] : delayModes)
        if (starts (prefix))
            return { { "delay_enginetype"_id, mode } };

    const std::pair<std::string_view, float> filterKinds[] {
        { "postfilter_hplp", 0 }, { "postfilter_threeband", 1 }, { "postfilter_svf", 2 }, { "postfilter_tilt", 3 }
    };
    for (const auto& [prefix, kind] : filterKinds)
        if (starts (prefix))
            return { { "postfilter_filtertype"_id, kind } };

    const std::pair<std::string_view, float> generators[] {
        { "mod_lfo", 0 }, { "mod_env", 1 }, { "mod_stepseq", 2 }, { "mod_gridseq", 3 }
    };
    for (const auto& [prefix, type] : generators)
        if (starts (prefix))
            return { { "mod_typemenu#"_ids[slot], type } };

    // An effect that shows the knob or switch.
    constexpr float delay = 1, pingPong = 3, envShaper = 21;
    if (starts ("fxslot") && name.find ("_knob") != std::string_view::npos)
        return { { "fxslot#_fxtype"_ids[fxSlot], delay } };
    if (name.ends_with ("_button1"))
        return { { "fxslot#_fxtype"_ids[fxSlot], delay } };
    if (name.ends_with ("_button2"))
        return { { "fxslot#_fxtype"_ids[fxSlot], pingPong } };
    if (name.ends_with ("_button3"))
        return { { "fxslot#_fxtype"_ids[fxSlot], envShaper } };

    return {};
}

/** A value that differs from the default, on the parameter's own range. */
float otherValue (ParamId id)
{
    const auto& definition = ParamTable::get (id);

    if (! definition.wholeValuesOnly)
        return definition.defaultValue == 0.25f ? 0.75f : 0.25f;

    return definition.defaultValue == 1.0f ? 0.0f : 1.0f;
}

class EveryControl : public EditorRig
{
protected:
    void showPageOf (ParamId id)
    {
        for (const auto& [selector, value] : pageOf (id))
            setPlainValue (selector, value);
    }

    /** Sets the parameter as a host does, and says what the control shows. */
    float shownAfterHostSets (juce::Component& control, ParamId id, float value)
    {
        setPlainValue (id, value);

        if (auto* slider = dynamic_cast<juce::Slider*> (&control))
            return static_cast<float> (slider->getValue());
        if (auto* button = dynamic_cast<juce::Button*> (&control))
            return button->getToggleState() ? 1.0f : 0.0f;
        if (auto* box = dynamic_cast<juce::ComboBox*> (&control))
            return static_cast<float> (box->getSelectedItemIndex());
        if (auto* choices = dynamic_cast<ChoiceButtons*> (&control))
            for (int choice = 0; choice < choices->getNumChoices(); ++choice)
                if (choices->getButton (choice).getToggleState())
                    return static_cast<float> (choice);

        return -1.0f;
    }

    /** Works the control with the mouse as a user would, and returns the value that the user aimed at, or -1 where
        the control decides it from where the mouse went. */
    float useControl (juce::Component& control, ParamId id)
    {
        const float before = plainValue (id);

        if (auto* row = dynamic_cast<MultiSlider_MouseCover*> (control.getParentComponent()))
        {
            // The row takes the mouse for its steps.
            const auto centre = row->getLocalPoint (&control, control.getLocalBounds().getCentre());
            drag (*row, centre, centre.withY (row->getHeight() / 8));
            return -1.0f;
        }
        if (dynamic_cast<juce::Slider*> (&control) != nullptr)
        {
            dragBy (control, { 30, -30 });
            return -1.0f;
        }
        if (dynamic_cast<juce::Button*> (&control) != nullptr)
        {
            click (control);
            return 1.0f - before;
        }
        if (dynamic_cast<juce::ComboBox*> (&control) != nullptr)
        {
            const int target = before == 0.0f ? 1 : 0;
            chooseFromMenu (control, target + 1);
            return static_cast<float> (target);
        }
        if (auto* choices = dynamic_cast<ChoiceButtons*> (&control))
        {
            const int target = before == 0.0f ? 1 : 0;
            click (choices->getButton (target));
            return static_cast<float> (target);
        }

        ADD_FAILURE() << "no way to work the control";
        return -1.0f;
    }
};

TEST_F (EveryControl, EachParameterMovesItsControlAndEachControlItsParameter)
{
    // No effect uses a slot's fourth switch; the delay modes have a few settings that nobody edits.
    const std::set<ParamId> withoutControl { "fxslot1_button4"_id, "fxslot2_button4"_id, "lofi_timeoffset"_id,
                                             "formant_timeoffset"_id, "pm_holdlevel"_id };

    for (const auto id : allParamIds)
    {
        const auto name = juce::String (ParamTable::getId (id).data(), ParamTable::getId (id).size());
        SCOPED_TRACE (name);

        if (withoutControl.contains (id))
        {
            EXPECT_THROW (find (id), std::out_of_range);
            continue;
        }

        processor.initializeAllParameters();
        settle();
        showPageOf (id);
        auto& control = find (id);
        ASSERT_TRUE (isShown (control));

        // A switch is lit for whatever the signal takes as on: the second grid's steps are continuous.
        const float value = otherValue (id);
        const bool isSwitch = dynamic_cast<juce::Button*> (&control) != nullptr;
        EXPECT_NEAR (shownAfterHostSets (control, id, value), isSwitch && value > 0.0f ? 1.0f : value, 1e-6f);

        const float before = plainValue (id);
        const float aimedAt = useControl (control, id);

        if (aimedAt >= 0.0f)
            EXPECT_EQ (plainValue (id), aimedAt);
        else
            EXPECT_NE (plainValue (id), before);
    }
}
} // namespace
} // namespace marvolen::test
