/*
 * Tests the delay section inside a whole editor from both ends: the mouse works knobs and buttons
 * and the tests read parameters, or parameters are set and the tests read what the editor shows.
 * The fixture adds lookups for the section, its mode pages and the texts and lit buttons on them.
 * Components are looked up in the current editor, so a reference to one must not be kept across
 * reopenEditor. The last two tests compare bounds, which are relative to each component's parent.
 */
#include "gui/editor/panels/DelayPanel.h"

#include "gui/editor/EditorRig.h"
#include "gui/editor/delay_pages/MTapDelayPanel.h"
#include "gui/editor/delay_pages/PMDelayPanel.h"

#include <set>
#include <thread>

namespace marvolen::test
{
namespace
{
using Area = juce::Rectangle<int>;

// The values do two jobs: they are the plain values of delay_enginetype and the places of the
// pages in the order in which findAll meets them. Both must stay in step with this list.
enum Mode
{
    simple,
    dual,
    multiTap,
    lofi,
    formant,
    pitchModulated
};

class DelayPanel : public EditorRig
{
protected:
    juce::Component& section() { return findPanel<Tollaven_DelayPanel>(); }
    // Counts hidden pages too, and throws if there are too few.
    juce::Component& page (std::size_t mode) { return findPanel<Marvolen_DelayModePanelBase> (mode); }

    // Returns with the page up, because setPlainValue settles. The mouse reaches only what is
    // shown, so tests that click on a page other than the simple one open it first.
    void open (Mode mode) { setPlainValue ("delay_enginetype"_id, static_cast<float> (mode)); }
    // Several pages have a button with the same text, such as Sync. The search prefers a shown
    // one, so the click goes to the open page.
    void clickButton (const juce::String& text) { click (find<juce::Button> (text, &section())); }

    /** In the order in which they were added, with " | " between them. */
    std::string readouts (Mode mode)
    {
        juce::StringArray texts;

        for (auto* readout : findAll<Readout> (page (mode)))
            texts.add (readout->getText());

        return texts.joinIntoString (" | ").toStdString();
    }

    // Puts nothing between the texts, so a match with one label also proves that no second button
    // is lit: two would read SIMPLEDUAL.
    std::string litButtons (ParamId id)
    {
        juce::String texts;

        for (auto* button : findAll<juce::Button> (find<ChoiceButtons> (id)))
            if (button->getToggleState())
                texts += button->getButtonText();

        return texts.toStdString();
    }

    // Bit 0 is the first tap, so taps 1 and 3 alone give 1 + 4 = 5. Adding to the first ID needs
    // the eight tap IDs to follow one another.
    int tapPattern() const
    {
        int bits = 0;

        for (int tap = 0; tap < 8; ++tap)
            bits |= static_cast<int> (plainValue ("mtap_tap1"_id + tap)) << tap;

        return bits;
    }
};

TEST_F (DelayPanel, TabsAndPagesFollowTheModeFromAnotherThread)
{
    const std::array tabs { "SIMPLE", "DUAL", "M-TAP", "LOFI", "FORMANT", "PM" };

    // Ends on mode 0, so that the clicks below start from a mode other than LOFI.
    for (const std::size_t mode : { 2u, 5u, 1u, 4u, 3u, 0u })
    {
        // The value is normalised here: mode 2 is sent as 2 / 5 = 0.4. The thread has ended before
        // the loop runs, so the editor has to pick the change up on the message thread, within
        // runUntil.
        std::thread ([&] { processor.setParameterValue ("delay_enginetype"_id, static_cast<float> (mode) / 5.0f); })
            .join();
        ASSERT_TRUE (loop.runUntil (
            [&] { return page (mode).isVisible() && litButtons ("delay_enginetype"_id) == tabs[mode]; }));

        for (std::size_t other = 0; other < tabs.size(); ++other)
            EXPECT_EQ (page (other).isVisible(), other == mode);
    }

    clickButton ("LOFI");
    // The second click lands on a button that is already lit, and must not switch it off.
    clickButton ("LOFI");
    EXPECT_EQ (plainValue ("delay_enginetype"_id), 3.0f);
    EXPECT_EQ (litButtons ("delay_enginetype"_id), "LOFI");

    // The processor outlives the editor, so the new one has to choose its page from the parameter.
    reopenEditor();
    EXPECT_TRUE (page (lofi).isVisible());
    EXPECT_FALSE (page (simple).isVisible());
}

TEST_F (DelayPanel, EachFilterKindShowsItsOwnPage)
{
    // Entry n is a knob that belongs to filter kind n, in the order of the button texts below.
    const std::array knobs { "postfilter_hplp_locut"_id, "postfilter_threeband_midgain"_id, "postfilter_svf_cf"_id,
                             "postfilter_tilt_tilt"_id };

    for (std::size_t kind = 0; const auto* text : { "HP/LP", "3Band", "SVF", "Tilt" })
    {
        clickButton (text);
        EXPECT_EQ (plainValue ("postfilter_filtertype"_id), static_cast<float> (kind));

        // A hidden control is still found when no shown one matches, so all four can be asked.
        // isShown looks at the parents as well, since a knob can be visible in itself on a hidden
        // page.
        for (const auto knob : knobs)
            EXPECT_EQ (isShown (find (knob)), knob == knobs[kind]) << text;

        ++kind;
    }
}

// The middle of 100 to 1000 ms is the square root of 100 * 1000, 316.228, and the expected text
// cuts it to 316.22 instead of rounding. In the same way 94.868 reads 94.86.
TEST_F (DelayPanel, TheReadoutNamesTheTimeThatIsHeard)
{
    // The middle of a range is the geometric mean of its ends.
    const std::array<std::array<const char*, 3>, 3> texts {
        { { "30 ms", "94.86 ms", "300 ms" }, { "100 ms", "316.22 ms", "1000 ms" }, { "800 ms", "1600 ms", "3200 ms" } }
    };

    // No mode is opened here, so a page has to keep its readout current even while it is hidden.
    for (const auto& [mode, range, time, sync] :
         { std::tuple (simple, "simple_timerange"_id, "simple_delaytime"_id, "simple_timesync"_id),
           std::tuple (multiTap, "mtap_timerange"_id, "mtap_delaytime"_id, "mtap_timesync"_id),
           std::tuple (lofi, "lofi_timerange"_id, "lofi_delaytime"_id, "lofi_timesync"_id),
           std::tuple (formant, "formant_timerange"_id, "formant_delaytime"_id, "formant_timesync"_id) })
    {
        EXPECT_EQ (readouts (mode), "316.22 ms");

        for (std::size_t position = 0; position < 3; ++position)
        {
            setPlainValue (time, 0.5f * static_cast<float> (position));

            for (std::size_t rangeIndex = 0; rangeIndex < 3; ++rangeIndex)
            {
                setPlainValue (range, static_cast<float> (rangeIndex));
                EXPECT_EQ (readouts (mode), texts[rangeIndex][position]);
            }
        }

        // The loops leave the time at 1, which reads 1/1 once the sync is on.
        setPlainValue (sync, 1.0f);
        EXPECT_EQ (readouts (mode), "1/1");
        setPlainValue (time, 0.5f);
        EXPECT_EQ (readouts (mode), "1/16D");
    }
}

TEST_F (DelayPanel, BothDualReadoutsFollowTimesThatChangeAtOnce)
{
    // These values are normalised and go in with one call. Unlike setPlainValue it does not
    // settle, so the test does.
    processor.setParameterValues ({ { "dual_delaytime1"_id, 0.0f }, { "dual_delaytime2"_id, 1.0f } });
    settle();
    EXPECT_EQ (readouts (dual), "100 ms | 1000 ms");

    // Each side has its own sync and range: the second turns into a note value while the first
    // moves to the range that starts at 800 ms.
    setPlainValue ("dual_time2sync"_id, 1.0f);
    setPlainValue ("dual_timerange1"_id, 2.0f);
    EXPECT_EQ (readouts (dual), "800 ms | 1/1");
}

// The readouts are the two entries and the adjustment. After the change, 160 / 256 = 0.625 is
// shown as 62%, and the first entry falls with it: 59 * 0.625 = 36.9, shown as 036.
TEST_F (DelayPanel, ThePmDisplayShowsThePlayedEntriesAndFollowsTheLink)
{
    open (pitchModulated);
    setPlainValue ("pm_delaytime2"_id, 1.0f);
    EXPECT_EQ (readouts (pitchModulated), "059 | 256 | 100%");

    // The button marked 3 stores 5, so the number on a button is not its plain value.
    clickButton ("3");
    setPlainValue ("pm_timeadjust"_id, 0.25f);
    EXPECT_EQ (plainValue ("pm_timemul"_id), 5.0f);
    EXPECT_EQ (readouts (pitchModulated), "036 | 160 | 62%");

    // While linked, the second readout repeats the first and the second knob is disabled, also in
    // an editor opened later. The second time keeps its own value, so unlinking brings 160 back.
    clickButton ("Link");
    reopenEditor();
    EXPECT_EQ (readouts (pitchModulated), "036 | 036 | 62%");
    EXPECT_FALSE (find ("pm_delaytime2"_id).isEnabled());

    clickButton ("Link");
    EXPECT_EQ (readouts (pitchModulated), "036 | 160 | 62%");
    EXPECT_TRUE (find ("pm_delaytime2"_id).isEnabled());
}

TEST_F (DelayPanel, TapsAreRolledAndSwitchedBackOn)
{
    open (multiTap);
    std::set<int> patterns;
    // One gathers with OR from no taps, the other with AND from all. Ending at 0xFF and 0, they
    // show that each tap was on in some roll and off in another.
    int everOn = 0, alwaysOn = 0xFF;

    // If each tap came up on half the time, the chance that one of the eight stayed the same
    // through 40 rolls would be about 16 / 2^40, so luck hardly matters.
    for (int roll = 0; roll < 40; ++roll)
    {
        clickButton ("Rnd");
        patterns.insert (tapPattern());
        everOn |= tapPattern();
        alwaysOn &= tapPattern();
    }

    EXPECT_GT (patterns.size(), 10u);
    EXPECT_EQ (everOn, 0xFF);
    EXPECT_EQ (alwaysOn, 0);

    // The last roll may have left any pattern, even a full one. With tap 8 off, the reset has
    // something to restore.
    setPlainValue ("mtap_tap8"_id, 0.0f);
    clickButton ("Rst");
    EXPECT_EQ (tapPattern(), 0xFF);
}

TEST_F (DelayPanel, EachChannelHasItsOwnVowel)
{
    open (formant);
    // Both channels have a button with this text, so the search is confined to the right channel's
    // buttons.
    click (find ("e e e", &find ("formant_vowelright"_id)));

    EXPECT_EQ (plainValue ("formant_vowelright"_id), 3.0f);
    EXPECT_EQ (litButtons ("formant_vowelright"_id), "e e e");
    EXPECT_EQ (litButtons ("formant_vowelleft"_id), "a a a");
}

TEST_F (DelayPanel, KnobsStopAtTheirEndsSnapToTheCentreAndGoHomeOnADoubleClick)
{
    // Dragging upwards raises the value.
    dragBy (find ("delayshared_feedback"_id), { 0, -160 });
    EXPECT_EQ (plainValue ("delayshared_feedback"_id), 1.0f);

    // The same four pixels leave the pan on its centre but move the time, which does not snap.
    dragBy (find ("delaymain_pan"_id), { 0, -4 });
    dragBy (find ("simple_delaytime"_id), { 0, -4 });
    EXPECT_EQ (plainValue ("delaymain_pan"_id), 0.5f);
    EXPECT_GT (plainValue ("simple_delaytime"_id), 0.5f);

    // Each knob has its own home: 0.3 for the time and 0.5 for the feedback.
    doubleClick (find ("simple_delaytime"_id));
    doubleClick (find ("delayshared_feedback"_id));
    EXPECT_EQ (plainValue ("simple_delaytime"_id), 0.3f);
    EXPECT_EQ (plainValue ("delayshared_feedback"_id), 0.5f);
}

TEST_F (DelayPanel, TheSectionAndItsSidePanelsAreLaidOut)
{
    EXPECT_EQ (page (simple).getParentComponent()->getBounds(), Area (150, 0, 500, 204));
    EXPECT_EQ (findPanel<Marvolen_InputPanelMain>().getBounds(), Area (2, 32, 143, 195));
    EXPECT_EQ (findPanel<Marvolen_MasterEqPanelMain>().getBounds(), Area (654, 32, 143, 195));
    // Six tabs of 82 pixels fit into 494, so PM, the last, starts at 5 * 82 = 410.
    expectLayout (section(), { { "delay_enginetype", { 153, 206, 494, 25 } },
                               { "PM", { 410, 0, 82, 25 } },
                               { "postfilter_onoff", { 672, 9, 12, 12 } } });

    // Sizes unlike those in the window show that the contents follow the panel. The filter buttons
    // form two columns and two rows with gaps of 2: 171 + 2 = 173 across, 20 + 2 = 22 down.
    findPanel<Marvolen_InputPanelMain>().setSize (360, 300);
    findPanel<Marvolen_MasterEqPanelMain>().setSize (400, 200);
    expectLayout (section(), { { "input_drive", { 27, 7, 126, 163 } },
                               { "input_drive_mod2", { 98, 176, 55, 55 } },
                               { "input_level", { 207, 7, 126, 163 } },
                               { "input_hp", { 27, 153, 126, 163 } },
                               { "postfilter_filtertype", { 28, 156, 344, 42 } },
                               { "3Band", { 173, 0, 171, 20 } },
                               { "SVF", { 0, 22, 171, 20 } } });
}

TEST_F (DelayPanel, ThePagesAreLaidOut)
{
    // Bounds can be read from hidden pages, so no mode is opened. The PM page is absent because it
    // places the controls it shares differently.
    for (const auto mode : { simple, dual, multiTap, lofi, formant })
        expectLayout (page (mode), { { "delayshared_feedback", { 215, 34, 48, 62 } },
                                     { "delayshared_fbmod2", { 241, 100, 22, 22 } },
                                     { "XFB", { 287, 59, 48, 28 } },
                                     { "delayshared_fblp", { 287, 131, 48, 62 } },
                                     { "delaymain_pan", { 365, 34, 48, 62 } },
                                     { "delaymain_panlocation", { 365, 128, 48, 62 } },
                                     { "delaymain_gain", { 437, 131, 48, 62 } } });

    expectLayout (page (simple), { { "simple_timerange", { 12, 173, 176, 21 } },
                                   { "simple_delaytime", { 25, 36, 58, 75 } },
                                   { "simple_timemod2", { 59, 117, 24, 24 } },
                                   { "simple_timeoffset", { 117, 36, 58, 75 } },
                                   { "Sync", { 117, 121, 58, 16 } },
                                   { "PingPong", { 117, 147, 58, 16 } } });
    expectLayout (page (dual), { { "dual_timerange2", { 108, 179, 84, 17 } },
                                 { "dual_delaytime1", { 24, 32, 52, 67 } },
                                 { "dual_time2mod2", { 154, 105, 22, 22 } },
                                 { "dual_time1sync", { 8, 156, 42, 14 } },
                                 { "dual_timepingpong2", { 150, 156, 42, 14 } } });
    // The tap panel is 76 wide and holds two columns of 38. Tap8 is on the right of the fourth
    // row, 3 * 18 = 54 down, and Rst lies below the taps.
    expectLayout (page (multiTap), { { "mtap_timerange", { 8, 179, 84, 17 } },
                                     { "mtap_spread", { 124, 32, 52, 67 } },
                                     { "Sync", { 25, 156, 50, 14 } },
                                     { "Tap8", { 38, 54, 38, 18 } },
                                     { "Rst", { 38, 74, 38, 14 } } });
    expectLayout (page (lofi), { { "lofi_lofiprepost", { 15, 179, 70, 17 } },
                                 { "lofi_bit", { 27, 32, 46, 59 } },
                                 { "lofi_bitmod1", { 8, 77, 19, 19 } },
                                 { "lofi_resample", { 27, 106, 46, 59 } },
                                 { "lofi_rsmod2", { 73, 151, 19, 19 } },
                                 { "PPong", { 150, 156, 42, 14 } } });
    // The page is hidden and both channels have these buttons, so the first match is measured.
    // Five rows of 16 from 13 down end at 93, inside the height of 94.
    expectLayout (page (formant), { { "formant_vowelprepost", { 10, 179, 80, 17 } },
                                    { "formant_vowelright", { 50, 30, 43, 94 } },
                                    { "formant_vowelleftmod2", { 31, 128, 19, 19 } },
                                    { "formant_vowelsmooth", { 18, 153, 64, 19 } },
                                    { "a a a", { 1, 13, 41, 16 } },
                                    { "u u u", { 1, 77, 41, 16 } } });
    expectLayout (page (pitchModulated), { { "pm_timemul", { 10, 166, 155, 31 } },
                                           { "12", { 115, 15, 38, 14 } },
                                           { "pm_delaytime2", { 117, 60, 44, 57 } },
                                           { "pm_time2mod2", { 143, 121, 18, 18 } },
                                           { "Repeat Hold", { 26, 145, 79, 15 } },
                                           { "Rev", { 105, 145, 40, 15 } },
                                           { "pm_timeadjust", { 69, 79, 36, 46 } },
                                           { "Link", { 66, 61, 43, 11 } },
                                           { "pm_fb2", { 247, 34, 43, 55 } },
                                           { "Inv A", { 185, 116, 43, 12 } },
                                           { "pm_fbhicut2", { 247, 137, 43, 55 } },
                                           { "pm_mix2", { 311, 117, 41, 53 } },
                                           { "pm_pan1", { 304, 85, 54, 25 } },
                                           { "delaymain_panlocation", { 375, 121, 44, 69 } },
                                           { "delaymain_gain", { 442, 131, 44, 57 } } });

    EXPECT_EQ (findPanel<MTapDelay_TapOnOffButton>().getBounds(), Area (112, 109, 76, 89));
    EXPECT_EQ (findPanel<PMDelay_TimeDispPanel>().getBounds(), Area (15, 32, 145, 21));

    // The last readout added is measured: the second time on the dual page, the percentage on the
    // PM page.
    for (const auto& [mode, area] :
         { std::pair (simple, Area (14, 147, 80, 16)), std::pair (dual, Area (112, 133, 76, 15)),
           std::pair (multiTap, Area (13, 133, 74, 15)), std::pair (lofi, Area (113, 133, 74, 15)),
           std::pair (pitchModulated, Area (69, 130, 36, 11)) })
        EXPECT_EQ (findAll<Readout> (page (mode)).back()->getBounds(), area);
}
} // namespace
} // namespace marvolen::test
