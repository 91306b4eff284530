/*
 * Drives the output, ducker and randomizer controls inside a whole editor and checks them against
 * the processor behind it. Controls are found by a string or a parameter ID, panels by their type.
 * The tests act on one side and read the other: a parameter is set and its control read, or a
 * control is clicked or dragged and the processor read. Restoring a project or reopening the
 * editor shows which state outlives the controls. Ticks and meter bars are judged by their pixels
 * in snapshots.
 */
#include "core/ProcessorFixture.h"
#include "gui/editor/EditorRig.h"

namespace marvolen::test
{
namespace
{
using Area = juce::Rectangle<int>;
using OutputAndDucker = EditorRig;

TEST_F (OutputAndDucker, ControlsLieWhereTheyShouldAtTheDefaultSize)
{
    // Each area is relative to the control's direct parent, as getBounds() gives it, so rows from
    // different panels cannot be compared with one another. The randomizer page is hidden at this
    // point, but its controls already have their bounds.
    const std::pair<const char*, Area> places[] {
        { "outLock", { 59, 4, 13, 13 } },
        { "RANDOMIZER", { 181, 4, 67, 13 } },
        { "output_dry", { 20, 29, 45, 58 } },
        { "output_wet", { 188, 29, 45, 58 } },
        { "output_drymod1", { 20, 89, 19, 19 } },
        { "output_drymod2", { 46, 89, 19, 19 } },
        { "output_wetmod1", { 188, 89, 19, 19 } },
        { "output_wetmod2", { 214, 89, 19, 19 } },
        { "output_limit", { 88, 36, 76, 18 } },
        { "output_bypass", { 88, 60, 76, 18 } },
        { "rnd1", { 17, 73, 47, 14 } },
        { "rst1", { 64, 73, 47, 14 } },
        { "rnd1_in", { 9, 10, 47, 14 } },
        { "rnd1_fx2", { 64, 55, 47, 14 } },
        { "rnd1_delayfb", { 136, 14, 95, 12 } },
        { "rnd1_fxtype", { 136, 68, 95, 12 } },
        { "ducker_onoff", { 5, 3, 14, 14 } },
        { "duckLock", { 74, 5, 15, 10 } },
        { "ducker_source", { 197, 3, 51, 14 } },
        { "ducker_sens", { 26, 34, 51, 66 } },
        { "ducker_attack", { 101, 34, 51, 66 } },
        { "ducker_release", { 177, 34, 51, 66 } },
    };

    for (const auto& [id, area] : places)
        EXPECT_EQ (find (id).getBounds(), area) << id;

    EXPECT_EQ (findPanel<ZuLevelMeterUnit>().getBounds(), Area (88, 87, 76, 19));
    EXPECT_EQ (findPanel<Marvolen_RandomizerPanel>().getBounds(), Area (3, 21, 247, 97));
}

TEST_F (OutputAndDucker, KnobsAndSwitchesAreBoundBothWays)
{
    // The double-click value is not the parameter's default: output_wet starts at 0.8, yet a
    // double click on its knob gives 0.5.
    const std::pair<ParamId, float> knobsAndDoubleClickValues[] {
        { "output_dry"_id, 1.0f },     { "output_wet"_id, 0.5f },     { "output_drymod1"_id, 0.5f },
        { "output_drymod2"_id, 0.5f }, { "output_wetmod1"_id, 0.5f }, { "output_wetmod2"_id, 0.5f },
        { "ducker_sens"_id, 1.0f },    { "ducker_attack"_id, 1.0f },  { "ducker_release"_id, 1.0f }
    };

    for (const auto& [id, doubleClickValue] : knobsAndDoubleClickValues)
    {
        SCOPED_TRACE (ParamTable::getId (id));
        auto& knob = find<juce::Slider> (id);

        // 0.125 is exact in both float and double, so the knob's double can be compared without a
        // tolerance.
        setPlainValue (id, 0.125f);
        EXPECT_EQ (knob.getValue(), 0.125);
        // The y axis points down, so -40 drags upwards, which must raise the value.
        dragBy (knob, { 0, -40 });
        EXPECT_GT (plainValue (id), 0.2f);
        doubleClick (knob);
        EXPECT_EQ (plainValue (id), doubleClickValue);
    }

    for (const auto id : { "output_limit"_id, "output_bypass"_id, "ducker_onoff"_id, "ducker_source"_id })
    {
        // Starting from on checks both directions in one round: the parameter lights the button,
        // then the click takes the parameter back to 0.
        setPlainValue (id, 1.0f);
        EXPECT_TRUE (find<juce::Button> (id).getToggleState()) << ParamTable::getId (id);
        click (find (id));
        EXPECT_EQ (plainValue (id), 0.0f) << ParamTable::getId (id);
    }
}

TEST_F (OutputAndDucker, LocksSetTheFlagsAndFollowARestoredProject)
{
    click ("outLock");
    EXPECT_TRUE (processor.getOutLock());
    EXPECT_FALSE (processor.getDuckLock());

    juce::MemoryBlock project;
    processor.getStateInformation (project);
    // Reverses both locks after the project was saved with outLock on and duckLock off, so the
    // restore has to flip each of them.
    click ("outLock");
    click ("duckLock");
    EXPECT_FALSE (processor.getOutLock());
    EXPECT_TRUE (processor.getDuckLock());

    processor.setStateInformation (project.getData(), static_cast<int> (project.getSize()));
    settle();
    EXPECT_TRUE (find<juce::Button> ("outLock").getToggleState());
    EXPECT_FALSE (find<juce::Button> ("duckLock").getToggleState());
}

TEST_F (OutputAndDucker, TheRandomizerPageTakesTheControlsPlaceAndRollsOnlyWhatIsTicked)
{
    EXPECT_FALSE (isShown (find ("rnd1")));
    click ("RANDOMIZER");
    EXPECT_FALSE (isShown (find ("output_dry")) || isShown (find ("output_wetmod2")));

    // One click on each flag but rnd1_ducker leaves the ducker ticked for the roll below.
    for (const juce::String key : randomizerFlagKeys)
        if (key != "rnd1_ducker")
            click (key);

    EXPECT_EQ (processor.getRandomizerFlags(), (RandomizerFlags { false, true }));

    click ("rnd1");
    EXPECT_NE (plainValue ("ducker_attack"_id), 0.5f);
    click ("rst1");
    // The whole set is compared, so a parameter that the roll moved and the reset left alone would
    // show here.
    EXPECT_EQ (processor.getParameterValues(), ParameterValues::defaults());

    click ("RANDOMIZER");
    EXPECT_TRUE (isShown (find ("output_dry")) && isShown (find ("output_wetmod2")));

    // The new editor's buttons can only get these states from the processor, since the old buttons
    // are gone.
    reopenEditor();
    EXPECT_TRUE (find<juce::Button> ("Ducker").getToggleState());
    EXPECT_FALSE (find<juce::Button> ("rnd1_in").getToggleState());
}

TEST_F (OutputAndDucker, EachRandomizerToggleShowsItsStateInsideItsBoxAtEveryWidth)
{
    const juce::Colour frameColour (0xFF031613);
    click ("RANDOMIZER");
    auto& page = findPanel<Marvolen_RandomizerPanel>();

    for (const int width : viewedWidths)
    {
        setEditorWidth (width);

        for (const juce::String key : randomizerFlagKeys)
        {
            auto& toggle = find<juce::Button> (key);

            // The default look's box: 4 pixels in, centred, 1.1 times the caption's height of 3/4 of the toggle's.
            const float side = 1.1f * std::min (15.0f, 0.75f * static_cast<float> (toggle.getHeight()));
            // For a toggle 14 pixels high, 0.75 * 14 = 10.5 is below 15, so the side is 11.55 and
            // the top 0.5 * (14 - 11.55) = 1.225. The integer container taken from it below is
            // then 12 by 12 pixels at (4, 1).
            const auto box =
                juce::Rectangle (4.0f, 0.5f * (static_cast<float> (toggle.getHeight()) - side), side, side);
            const auto inPage = page.getLocalArea (&toggle, box.getSmallestIntegerContainer());

            const auto picture = [&] (bool isOn)
            {
                // Without a notification only the look changes: no listener hears of it and the
                // processor's flags stay as they are.
                toggle.setToggleState (isOn, juce::dontSendNotification);
                return snapshot (page).getClippedImage (inPage);
            };

            // Where the tick covers a quarter of a pixel or more, against the frame behind it.
            const auto tickColour = toggle.findColour (juce::ToggleButton::tickColourId);
            // The two initialisers run in order, so the picture with the tick is finished before
            // the toggle is switched off for the other.
            const Ink on (picture (true), frameColour, tickColour), off (picture (false), frameColour, tickColour);
            juce::Rectangle<int> differing;

            // Grows the smallest rectangle round the pixels that differ. A union with an empty
            // rectangle gives the other one, so the start does not pull in the corner at (0, 0):
            // pixels (3, 4) and (8, 9) give 6 by 6 at (3, 4).
            for (int y = 0; y < inPage.getHeight(); ++y)
                for (int x = 0; x < inPage.getWidth(); ++x)
                    if (on.at (x, y) - off.at (x, y) >= 0.25f)
                        differing = differing.getUnion ({ x, y, 1, 1 });

            // A tick across the middle of the box, not a speck in it.
            const auto where = key + " at " + juce::String (width) + ": " + differing.toString() + " in a box of "
                               + juce::String (side);
            // With a side of 11.55 the limit is 5.775, so at least 6 pixels are needed. No
            // difference at all gives width 0 and fails.
            EXPECT_GE (differing.getWidth(), side / 2) << where;
            EXPECT_GE (differing.getHeight(), side / 2) << where;
        }
    }
}

TEST_F (OutputAndDucker, TheMeterMovesWithTheAudio)
{
    auto& meter = findPanel<ZuLevelMeterUnit>();
    const auto litPixels = [&]
    {
        const auto image = snapshot (meter);
        int count = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                count += image.getPixelAt (x, y).getGreen() > 100 ? 1 : 0;

        return count;
    };

    processor.prepareToPlay (48000.0, 480);
    EXPECT_EQ (litPixels(), 0);
    // Each try plays another block of 480 samples, 10 ms at 48 kHz, so the test does not depend on
    // how soon the meter catches up with the audio.
    EXPECT_TRUE (loop.runUntil (
        [&]
        {
            play (processor, noise (480, 0.5f));
            settle();
            return litPixels() > 0;
        }));
}

TEST_F (OutputAndDucker, TheMeterFollowsEitherChannelAlone)
{
    std::array<juce::Value, 2> peaks;
    // The meter is fed through these two values alone, with no processor, which lets one channel
    // move while the other rests.
    ZuLevelMeterUnit meter (peaks[0], peaks[1]);
    meter.setSize (100, 20);

    // Through its buffer, a snapshot changes only after the meter has asked to be repainted.
    Marvolen_GuiCommon parent;
    parent.setSize (100, 20);
    // This passes no ownership: parent is destroyed before meter at the end of the test and merely
    // lets go of its child.
    parent.addAndMakeVisible (meter);
    meter.setBufferedToImage (true);

    // Reads one row of pixels for each channel, row 2 near the top for channel 0 and row 17 near
    // the bottom for channel 1, so the count is the length of that channel's bar.
    const auto litPixels = [&] (std::size_t channel)
    {
        const auto image = snapshot (parent);
        int count = 0;

        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixelAt (x, channel == 0 ? 2 : 17).getGreen() > 100 ? 1 : 0;

        return count;
    };

    // The bar is not linear: 0.3 fills 50 of 100 pixels and 1.0 fills 91, while 7.0 stops at the
    // full width and a negative peak lights nothing. The -0.5 has to stay last, because it darkens
    // channel 1 again before channel 0 is tried and channel 1 is expected to be dark.
    for (const std::size_t channel : { 1u, 0u })
        for (const auto& [peak, width] : { std::pair { 0.3, 50 }, { 1.0, 91 }, { 7.0, 100 }, { -0.5, 0 } })
        {
            peaks[channel] = peak;
            settle();
            EXPECT_EQ (litPixels (channel), width) << peak;
            EXPECT_EQ (litPixels (1 - channel), 0);
        }
}
} // namespace
} // namespace marvolen::test
