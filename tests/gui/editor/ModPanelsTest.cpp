/*
 * The tests work the two modulator slots of the editor, each a title bar above four pages of which
 * at most one is shown. The type parameter chooses the page, so most tests set it before they
 * touch a control there. The helpers narrow a search from slot to page to widget, because both
 * slots use some of the same component IDs. Values go in by parameter or by mouse and are read
 * back from the other side. Displays are judged by the pixels of a snapshot, and those that follow
 * the sound need processed audio and a run of the message loop first.
 */
#include "gui/editor/mod_pages/ModPanelMain.h"

#include "core/ProcessorFixture.h"
#include "gui/editor/EditorRig.h"
#include "gui/lookandfeel/Drawing.h"
#include "gui/lookandfeel/menus/FlatMenus.h"
#include "gui/lookandfeel/widgets/SignalDisp.h"
#include "gui/lookandfeel/widgets/StepRows.h"
#include "gui/lookandfeel/widgets/WaveformDisp.h"

namespace marvolen::test
{
namespace
{
using Area = juce::Rectangle<int>;

// The order matters: each value is the plain value of "mod_typemenu#" and also the index of the
// page within its panel. Menu item IDs are one higher.
enum Page
{
    lfo,
    follower,
    stepSequencer,
    gridSequencer
};

// What the type menu reads for each Page, in the same order.
const juce::StringArray typeNames { "LFO", "Env Follower", "Step SEQ", "Grid SEQ" };

// An ID with "#" stands for a pair of parameters, one for each slot, and is indexed with the slot
// counted from 0.
class ModSlots : public EditorRig
{
protected:
    Marvolen_ModPanelMain& panel (std::size_t slot) { return findPanel<Marvolen_ModPanelMain> (slot); }
    // Hidden pages are found as well, so a page can be measured without being shown. Asking for a
    // page that does not exist throws.
    ModPage& page (std::size_t slot, Page kind) { return *findAll<ModPage> (panel (slot)).at (kind); }

    template <typename Type = juce::Component>
    Type& inSlot (std::size_t slot, const juce::String& idOrText)
    {
        // Both slots have components called "left", "right", "rnd" and "rst", so only the slot's
        // own panel is searched.
        return find<Type> (idOrText, &panel (slot));
    }

    template <typename Type = juce::Component>
    Type& inSlot (std::size_t slot, ParamId id)
    {
        return inSlot<Type> (slot, idString (id));
    }

    /** The display or widget of a class on a page. */
    template <typename Type>
    Type& widget (std::size_t slot, Page kind)
    {
        // Takes the first one found and throws if the page has none. Displays are reached by their
        // class in this way, the other controls by ID or text.
        return *findAll<Type> (page (slot, kind)).at (0);
    }

    // Chooses the page as a host would, without the menu or the arrows.
    void show (std::size_t slot, Page kind) { setPlainValue ("mod_typemenu#"_ids[slot], static_cast<float> (kind)); }

    /** The pages that can be seen, by their index. */
    std::vector<int> shownPages (std::size_t slot)
    {
        std::vector<int> shown;

        // The count goes up before the page is tested, so hidden pages are counted too. If only
        // the third is shown, kind is 3 by then and 2 is stored.
        for (int kind = 0; auto* each : findAll<ModPage> (panel (slot)))
            if (kind++; isShown (*each))
                shown.push_back (kind - 1);

        return shown;
    }

    /** The parameters whose values differ. */
    static std::vector<ParamId> changed (const ParameterValues& before, const ParameterValues& after)
    {
        std::vector<ParamId> ids;

        // The comparison is exact on purpose: a parameter that nobody touched has to keep the very
        // same float.
        for (const auto id : allParamIds)
            if (before[id] != after[id])
                ids.push_back (id);

        return ids;
    }

    // The processor must have been prepared by the test. settle() then gives the editor the chance
    // to take up what the audio changed.
    void playAudio (int numSamples)
    {
        play (processor, noise (numSamples, 0.5f));
        settle();
    }
};

std::vector<ParamId> neighbours (ParamId first, int count)
{
    // Counts on the parameters being numbered in sequence. The first is included, so 16 from
    // "step1" ends with "step16".
    std::vector<ParamId> ids;

    for (int offset = 0; offset < count; ++offset)
        ids.push_back (first + offset);

    return ids;
}

/** The parameters that "R" and "C" touch on each page of a slot. */
std::array<std::vector<ParamId>, 4> pageParameters (std::size_t slot)
{
    // Listed in the order of Page, by which the result is indexed. Direction, speed and size of
    // the sequencers are not in the lists, so "R" must leave them as they are.
    return { { { "mod_lfo#_wave"_ids[slot], "mod_lfo#_rate"_ids[slot], "mod_lfo#_ratesync"_ids[slot],
                 "mod_lfo#_phase"_ids[slot] },
               { "mod_env#_atk"_ids[slot], "mod_env#_rel"_ids[slot], "mod_env#_gain"_ids[slot] },
               neighbours ("mod_stepseq#_step1"_ids[slot], 16),
               neighbours ("mod_gridseq#_step1"_ids[slot], 16) } };
}

TEST_F (ModSlots, EveryControlIsBoundBothWaysToItsOwnSlot)
{
    enum class Kind
    {
        knob,
        toggle,
        menu,
        buttons
    };

    // One row for each control, with the parameters of both slots, the way to work it and the page
    // to show first. The on/off switch lies in the title bar, so its page does not matter. The
    // last two members are read only for the kind named beside them.
    const struct
    {
        std::array<ParamId, 2> ids;
        Kind kind;
        Page page;
        float doubleClickValue = 0.0f; // knobs
        const char* textOfThree = "";  // menus
    } bindings[] {
        { "mod_onoff#"_ids, Kind::toggle, lfo },
        { "mod_smooth#"_ids, Kind::knob, follower, 0.0f },
        { "mod_lfo#_wave"_ids, Kind::buttons, lfo },
        { "mod_lfo#_rate"_ids, Kind::knob, lfo, 0.5f },
        { "mod_lfo#_phase"_ids, Kind::knob, lfo, 0.5f },
        { "mod_lfo#_ratesync"_ids, Kind::toggle, lfo },
        { "mod_env#_atk"_ids, Kind::knob, follower, 0.5f },
        { "mod_env#_rel"_ids, Kind::knob, follower, 0.5f },
        { "mod_env#_gain"_ids, Kind::knob, follower, 0.5f },
        { "mod_stepseq#_dir"_ids, Kind::buttons, stepSequencer },
        { "mod_stepseq#_spd"_ids, Kind::menu, stepSequencer, 0.0f, "1/64D" },
        { "mod_stepseq#_size"_ids, Kind::menu, stepSequencer, 0.0f, "Size 5" },
        { "mod_gridseq#_dir"_ids, Kind::buttons, gridSequencer },
        { "mod_gridseq#_spd"_ids, Kind::menu, gridSequencer, 0.0f, "1/64D" },
        { "mod_gridseq#_size"_ids, Kind::menu, gridSequencer, 0.0f, "Size 5" },
        { "mod_gridseq#_onval"_ids, Kind::knob, gridSequencer, 1.0f },
        { "mod_gridseq#_offval"_ids, Kind::knob, gridSequencer, 0.0f },
    };

    // Slot 0 has to come first: the check of the other slot at the end of the loop needs slot 1 to
    // be still at its defaults.
    for (const std::size_t slot : { 0u, 1u })
        for (const auto& row : bindings)
        {
            const auto id = row.ids[slot];
            SCOPED_TRACE (ParamTable::getId (id));
            // The mouse can work only a control that is on the screen.
            show (slot, row.page);

            switch (row.kind)
            {
                case Kind::knob:
                {
                    auto& knob = inSlot<juce::Slider> (slot, id);
                    // 0.125 is exact in binary, so the knob's double can be compared with it
                    // without a tolerance.
                    setPlainValue (id, 0.125f);
                    EXPECT_EQ (knob.getValue(), 0.125);
                    dragBy (knob, { 0, -40 });
                    // Only a lower bound, because how far 40 pixels upwards turn the knob depends
                    // on its sensitivity.
                    EXPECT_GT (plainValue (id), 0.2f);
                    doubleClick (knob);
                    EXPECT_EQ (plainValue (id), row.doubleClickValue);
                    break;
                }

                case Kind::toggle:
                {
                    auto& button = inSlot<juce::Button> (slot, id);
                    // Switched on from the host's side first, so the click has to switch it off.
                    setPlainValue (id, 1.0f);
                    EXPECT_TRUE (button.getToggleState());
                    click (button);
                    EXPECT_EQ (plainValue (id), 0.0f);
                    break;
                }

                case Kind::menu:
                {
                    auto& menu = inSlot<juce::ComboBox> (slot, id);
                    // Value and item ID differ by one: value 3 shows the fourth item, and choosing
                    // item ID 5 gives value 4.
                    setPlainValue (id, 3.0f);
                    EXPECT_EQ (menu.getText(), row.textOfThree);
                    chooseFromMenu (menu, 5);
                    EXPECT_EQ (plainValue (id), 4.0f);
                    break;
                }

                case Kind::buttons:
                {
                    auto& buttons = inSlot<ChoiceButtons> (slot, id);
                    setPlainValue (id, 4.0f);
                    EXPECT_TRUE (buttons.getButton (4).getToggleState());
                    // Lighting one button must put out the others; the first stands for them here.
                    EXPECT_FALSE (buttons.getButton (0).getToggleState());
                    click (buttons.getButton (2));
                    EXPECT_EQ (plainValue (id), 2.0f);
                    break;
                }
            }

            // Checked only while slot 0 is being worked. When slot 1 has its turn, slot 0 already
            // holds what the first round left.
            if (slot == 0)
            {
                EXPECT_EQ (plainValue (row.ids[1]), ParamTable::getDefault (row.ids[1])) << "the other slot";
            }
        }
}

TEST_F (ModSlots, TheMenuAndTheArrowsChooseTheTypeAndItsPage)
{
    for (const std::size_t slot : { 0u, 1u })
    {
        const auto type = "mod_typemenu#"_ids[slot];
        auto& menu = inSlot<juce::ComboBox> (slot, type);

        // None of these repeats the type before it, starting from type 0 with item ID 1, so each
        // pick has to change the page.
        for (const int itemId : { 3, 1, 4, 2 })
        {
            chooseFromMenu (menu, itemId);
            EXPECT_EQ (plainValue (type), static_cast<float> (itemId - 1));
            EXPECT_EQ (shownPages (slot), std::vector { itemId - 1 });
        }

        // The arrows go round the four types. From 4 and 5, which the menu does not offer, they go
        // back in at the ends: right to 0 and left to 3.
        const struct
        {
            float from;
            const char* arrow;
            int to;
        } steps[] { { 0, "left", 3 },  { 3, "right", 0 }, { 1, "right", 2 }, { 2, "left", 1 },
                    { 4, "right", 0 }, { 4, "left", 3 },  { 5, "right", 0 }, { 5, "left", 3 } };

        for (const auto& step : steps)
        {
            SCOPED_TRACE (testing::Message() << step.arrow << " from " << step.from);
            setPlainValue (type, step.from);
            click (inSlot (slot, step.arrow));
            EXPECT_EQ (plainValue (type), static_cast<float> (step.to));
            EXPECT_EQ (menu.getText(), typeNames[step.to]);
            EXPECT_EQ (shownPages (slot), std::vector { step.to });
        }

        // A type without an item shows no page, and leaves nothing for "R" and "C" to touch.
        for (const float typeWithoutPage : { 4.0f, 5.0f })
        {
            setPlainValue (type, typeWithoutPage);
            EXPECT_EQ (menu.getText(), "");
            EXPECT_TRUE (shownPages (slot).empty());

            // All parameters are compared, so a click that reached a hidden page would be noticed
            // too.
            const auto before = processor.getParameterValues();
            click (inSlot (slot, "rnd"));
            click (inSlot (slot, "rst"));
            EXPECT_EQ (processor.getParameterValues(), before);
        }

        // After the first round slot 1 is still at its default 0. After the second, slot 0 still
        // has the 5 that the loop above set last.
        EXPECT_EQ (plainValue ("mod_typemenu#"_ids[1 - slot]), slot == 0 ? 0.0f : 5.0f);
    }
}

TEST_F (ModSlots, RandomAndClearTouchOnlyTheShownPageInOneUndoStepEach)
{
    for (const std::size_t slot : { 0u, 1u })
        for (const auto kind : { lfo, follower, stepSequencer, gridSequencer })
        {
            SCOPED_TRACE (testing::Message() << "slot " << slot << " page " << kind);
            const auto own = pageParameters (slot)[kind];
            const auto isOwn = [&] (ParamId id) { return std::ranges::find (own, id) != own.end(); };

            show (slot, kind);
            // Keeps the change of page out of the undo step that "R" is about to make.
            pause();
            const auto before = processor.getParameterValues();

            click (inSlot (slot, "rnd"));
            const auto rolled = processor.getParameterValues();
            const auto touched = changed (before, rolled);
            // Not all of them need to differ, since a random value can happen to equal the old
            // one.
            EXPECT_GE (touched.size(), 2u);
            EXPECT_TRUE (std::ranges::all_of (touched, isOwn));

            click ("undo");
            EXPECT_EQ (processor.getParameterValues(), before);
            // Brings the random values back, so that clearing starts from them. The pause then
            // gives "C" an undo step of its own.
            click ("redo");
            pause();

            // Afterwards the page's own parameters are at their defaults, and all others are still
            // as they were after "R".
            click (inSlot (slot, "rst"));

            for (const auto id : allParamIds)
                EXPECT_EQ (processor.getParameterValues()[id], isOwn (id) ? normalisedDefault (id) : rolled[id])
                    << ParamTable::getId (id);

            // One step back leads to the random values and not to those before them.
            click ("undo");
            EXPECT_EQ (processor.getParameterValues(), rolled);
        }
}

TEST_F (ModSlots, TheRateReadsAsANoteValueWhileTheHostHasSyncOn)
{
    for (const std::size_t slot : { 0u, 1u })
    {
        auto& rate = inSlot<juce::Slider> (slot, "mod_lfo#_rate"_ids[slot]);
        // The text is asked for directly, so the knob does not have to stand at 0.3.
        EXPECT_TRUE (rate.getTextFromValue (0.3).endsWith (" Hz"));

        setPlainValue ("mod_lfo#_ratesync"_ids[slot], 1.0f);
        EXPECT_EQ (rate.getTextFromValue (0.3), "1Bar");
        EXPECT_TRUE (
            inSlot<juce::Slider> (1 - slot, "mod_lfo#_rate"_ids[1 - slot]).getTextFromValue (0.3).endsWith (" Hz"));

        // Switched off again because the round for slot 1 expects slot 0 to read in Hz.
        setPlainValue ("mod_lfo#_ratesync"_ids[slot], 0.0f);
    }
}

TEST_F (ModSlots, PanelsAndPagesAreLaidOutByShares)
{
    // The page's area in the coordinates of its panel, whatever components lie between the two.
    const auto pageArea = [this] (std::size_t slot)
    {
        auto& shown = page (slot, lfo);
        return panel (slot).getLocalArea (&shown, shown.getLocalBounds());
    };

    EXPECT_EQ (panel (0).getBounds(), Area (12, 267, 271, 117));
    EXPECT_EQ (panel (1).getBounds(), Area (12, 386, 271, 117));
    // The title bar takes 18 % of the height and the page the rest: 0.18 * 117 = 21.06 gives 21
    // and leaves 96. At 300 it is 54, which leaves 246.
    EXPECT_EQ (pageArea (1), Area (0, 21, 271, 96));
    expectLayout (panel (1), { { "mod_onoff2", { 7, 4, 13, 13 } },
                               { "mod_typemenu2", { 70, 3, 70, 13 } },
                               { "left", { 144, 3, 11, 13 } },
                               { "right", { 157, 3, 11, 13 } },
                               { "mod_smooth2", { 179, 3, 46, 13 } },
                               { "rnd", { 236, 3, 12, 13 } },
                               { "rst", { 250, 3, 12, 13 } } });

    panel (0).setSize (500, 300);
    EXPECT_EQ (pageArea (0), Area (0, 54, 500, 246));
    expectLayout (panel (0), { { "mod_onoff1", { 12, 10, 34, 34 } },
                               { "mod_typemenu1", { 130, 9, 130, 34 } },
                               { "left", { 268, 9, 20, 34 } },
                               { "right", { 292, 9, 20, 34 } },
                               { "mod_smooth1", { 332, 9, 85, 34 } },
                               { "rnd", { 437, 9, 23, 34 } },
                               { "rst", { 464, 9, 23, 34 } } });

    // From here each page is measured on its own at a round size. This overrides the size that the
    // panel gave it, so it has to follow the checks of pageArea.
    for (const auto kind : { lfo, follower, stepSequencer, gridSequencer })
        page (0, kind).setSize (500, 300);

    expectLayout (page (0, lfo), { { "mod_lfo1_wave", { 15, 33, 115, 234 } },
                                   { "mod_lfo1_rate", { 158, 30, 85, 110 } },
                                   { "Sync", { 158, 152, 85, 28 } },
                                   { "mod_lfo1_phase", { 265, 30, 85, 110 } } });
    EXPECT_EQ (widget<LFO_WaveformDisp> (0, lfo).getBounds(), Area (374, 60, 106, 180));

    expectLayout (page (0, follower), { { "mod_env1_atk", { 28, 54, 84, 109 } },
                                        { "mod_env1_rel", { 137, 54, 84, 109 } },
                                        { "mod_env1_gain", { 246, 54, 84, 109 } } });
    EXPECT_EQ (widget<EnvF_SignalDisp> (0, follower).getBounds(), Area (354, 60, 126, 180));

    // The foot of both sequencer pages lies in the same place.
    expectLayout (page (0, stepSequencer), { { "mod_stepseq1_dir", { 10, 226, 245, 62 } },
                                             { "mod_stepseq1_spd", { 273, 233, 100, 49 } },
                                             { "mod_stepseq1_size", { 385, 233, 100, 49 } } });
    expectLayout (page (0, gridSequencer), { { "mod_gridseq1_dir", { 10, 226, 245, 62 } },
                                             { "mod_gridseq1_spd", { 273, 233, 100, 49 } },
                                             { "mod_gridseq1_size", { 385, 233, 100, 49 } },
                                             { "mod_gridseq1_onval", { 10, 27, 222, 54 } },
                                             { "mod_gridseq1_offval", { 268, 27, 222, 54 } } });
    // Both step areas end at 216, 10 pixels above the foot: 27 + 189 and 99 + 117. The grid's
    // begins lower because its two value knobs lie above it.
    EXPECT_EQ (widget<MultiSlider_MouseCover> (0, stepSequencer).getBounds(), Area (10, 27, 480, 189));
    EXPECT_EQ (widget<MultiSlider_MouseCover> (0, gridSequencer).getBounds(), Area (10, 99, 480, 117));
}

TEST_F (ModSlots, TheTypeMenusShowASymmetricDownwardChevronAtEveryWidth)
{
    for (const int width : viewedWidths)
    {
        setEditorWidth (width);

        for (const char* id : { "mod_typemenu1", "mod_typemenu2", "fxslot1_fxtype", "fxslot2_fxtype" })
        {
            auto* menu = &find<juce::ComboBox> (id);
            // The shape checked below is the one this look and feel draws, so another one must
            // fail here and not at some pixel.
            ASSERT_NE (dynamic_cast<ZuCLAF_FlatMenu*> (&menu->getLookAndFeel()), nullptr) << id;

            const auto arrowColour = menu->findColour (juce::ComboBox::arrowColourId);
            const auto background = menu->findColour (juce::ComboBox::backgroundColourId);
            // Full ink is set at nine tenths of the way from the background to the arrow colour,
            // so a line that is not quite opaque still counts as full.
            const Ink ink (snapshot (*menu), background, background.interpolatedWith (arrowColour, 0.9f));

            // Right of the text, which takes 72 % of the width.
            const auto beyondText = menu->getLocalBounds().withTrimmedLeft (rounded (0.72f, menu->getWidth()) + 1);
            // The smallest rectangle around the ink, from which all later positions are taken.
            const auto glyph = ink.extent (beyondText);
            const auto where = menu->getComponentID() + " at " + juce::String (width) + ": " + glyph.toString();

            // A chevron at least 3 pixels high, drawn with a line 2 pixels wide.
            ASSERT_GE (glyph.getHeight(), 5) << where;

            // Each pixel is compared with its mirror image in the same row. getRight() lies one
            // past the last column, hence the - 1: with columns 10 to 18 it is 19, and 10 pairs
            // with 10 + 19 - 1 - 10 = 18.
            float asymmetry = 0.0f;

            for (int y = glyph.getY(); y < glyph.getBottom(); ++y)
                for (int x = glyph.getX(); x < glyph.getRight(); ++x)
                    asymmetry = std::max (
                        asymmetry, std::abs (ink.at (x, y) - ink.at (glyph.getX() + glyph.getRight() - 1 - x, y)));

            // The tolerance leaves room for small differences in the shading of the edges.
            EXPECT_LT (asymmetry, 0.15f) << where << ": a pixel and its mirror image";

            // Open at the top between two arms, closed at the bottom in the middle.
            const int middle = glyph.getX() + glyph.getWidth() / 2, top = glyph.getY();
            EXPECT_GE (ink.at (glyph.getX(), top), 0.5f) << where;
            EXPECT_LT (ink.at (middle, top), 0.5f) << where;
            // withTop() keeps the bottom edge, so this is the last row of pixels alone, where the
            // two arms have met.
            EXPECT_LE (ink.extent (glyph.withTop (glyph.getBottom() - 1)).getWidth(), 4) << where;
        }
    }
}

TEST_F (ModSlots, TheTitleBarsRandomAndClearLettersAreWholeAtEveryWidth)
{
    for (const int width : viewedWidths)
    {
        setEditorWidth (width);

        for (const std::size_t slot : { 0u, 1u })
        {
            for (const auto* id : { "rnd", "rst" })
            {
                auto& button = inSlot<juce::TextButton> (slot, id);
                // The size the letter is expected to have, as a share of the button's height: 0.81
                // * 13 = 10.53 for a button 13 pixels high.
                const auto font = makeFont (typefaces::medium, 0.81f * static_cast<float> (button.getHeight()));

                // The letter at that size, neither squeezed nor cut off.
                juce::Image whole (juce::Image::RGB, 4 * button.getHeight(), 3 * button.getHeight(), true);
                {
                    // The inner block ends the Graphics object, and with it the drawing, before
                    // the pixels are read.
                    juce::Graphics g (whole);
                    g.setColour (juce::Colours::white);
                    g.setFont (font);
                    // The baseline lies two button heights down and the text starts one in, which
                    // leaves room on every side of the letter.
                    g.drawSingleLineText (button.getButtonText(), button.getHeight(), 2 * button.getHeight());
                }

                // Button and reference have different colours, so each is measured against its own
                // before the amounts of ink are compared.
                const Ink shown (snapshot (button), button.findColour (juce::TextButton::buttonColourId),
                                 button.findColour (juce::TextButton::textColourOffId));
                const Ink unsqueezed (whole, juce::Colours::black, juce::Colours::white);

                // Squeezed to the 0.3 of its width that the fitted text allows, it would keep about a third of its ink.
                EXPECT_GT (shown.total(), 0.5f * unsqueezed.total())
                    << id << " of slot " << slot << " at " << width << ", " << button.getBounds().toString();
            }
        }
    }
}

TEST_F (ModSlots, TheWavePictureFollowsTheHostAndItsMarkerThePlayedPhase)
{
    /** Whether it looks as a display of its own does that is given the slot's phase and this wave. */
    const auto shows = [this] (std::size_t slot, int wave)
    {
        auto& display = widget<LFO_WaveformDisp> (slot, lfo);
        // Built from the current value and not from the processor's Value object, so this phase
        // stays put while the pictures are compared.
        juce::Value phase (processor.getLfoPhaseValue (slot).getValue()), output (0.75);
        LFO_WaveformDisp expected;
        expected.attachPhaseValue (phase);
        expected.attachRandomValue (output);
        expected.setWaveform (wave);
        // The same size as the display, so that the pictures can be compared pixel by pixel.
        expected.setSize (display.getWidth(), display.getHeight());

        const auto picture = snapshot (display), expectedPicture = snapshot (expected);

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                if (picture.getPixelAt (x, y) != expectedPicture.getPixelAt (x, y))
                    return false;

        return true;
    };

    // Slot 2 is switched off to show that its phase rests at 0 while its picture still follows the
    // wave.
    setPlainValue ("mod_onoff2"_id, 0.0f);
    setPlainValue ("mod_lfo1_rate"_id, 0.6f);
    setPlainValue ("mod_lfo2_wave"_id, 4.0f);
    processor.prepareToPlay (48000.0, 64);

    // Waits until the phase is well inside the cycle. Near 0 the marker would look the same as one
    // that never moved.
    ASSERT_TRUE (loop.runUntil (
        [&]
        {
            playAudio (1000);
            const double phase = processor.getLfoPhaseValue (0).getValue();
            return phase > 0.2 && phase < 0.8;
        }));

    EXPECT_TRUE (shows (0, 0));
    // The same picture must not pass for another wave, which shows that the comparison can tell
    // them apart.
    EXPECT_FALSE (shows (0, 1));
    EXPECT_EQ (static_cast<double> (processor.getLfoPhaseValue (1).getValue()), 0.0) << "slot 2 is off";
    EXPECT_TRUE (shows (1, 4));

    setPlainValue ("mod_lfo2_wave"_id, 2.0f);
    EXPECT_TRUE (shows (1, 2));
}

TEST_F (ModSlots, TheTraceAndTheStepLightsFollowTheAudio)
{
    FixedPlayHead head (120.0, 0.0);
    processor.setPlayHead (&head);
    processor.prepareToPlay (48000.0, 64);

    // Counts the pixels that differ from the background, so an empty display gives 0.
    const auto traced = [this] (std::size_t slot)
    {
        const auto picture = snapshot (widget<EnvF_SignalDisp> (slot, follower));
        int count = 0;

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                count += picture.getPixelAt (x, y) != displayBackgroundColour ? 1 : 0;

        return count;
    };

    const auto litStep = [this] (std::size_t slot, Page kind)
    {
        std::vector<int> lit;

        // The step goes up for dark lights as well, so what is stored is the position in the row:
        // if only the sixth is lit, the result is { 5 }.
        for (int step = 0; auto* light : findAll<juce::Label> (widget<MultiSlider_MouseCover> (slot, kind)))
            if (! light->findColour (juce::Label::backgroundColourId).isTransparent())
                lit.push_back (step++);
            else
                ++step;

        return lit;
    };

    show (0, follower);
    setPlainValue ("mod_onoff2"_id, 0.0f);
    show (1, follower);
    // No audio has been played yet, so there is nothing to trace.
    EXPECT_EQ (traced (0), 0);
    ASSERT_TRUE (loop.runUntil (
        [&]
        {
            // 2400 samples are 50 ms at 48 kHz; blocks are played until the trace is plainly
            // visible.
            playAudio (2400);
            return traced (0) > 100;
        }));
    EXPECT_EQ (traced (1), 0) << "slot 2 is off";

    setPlainValue ("mod_onoff2"_id, 1.0f);
    show (0, stepSequencer);
    show (1, gridSequencer);

    for (const double position : { 1.3, 2.6 })
    {
        // Sixteenth notes: four steps to a quarter note.
        const std::vector expected { static_cast<int> (position * 4.0) };
        // 1.3 quarter notes are 5.2 steps, so step 5 is expected, and 2.6 are 10.4, so step 10.
        // Both lie within the 16 steps and need no wrapping.
        head.position.setPpqPosition (position);
        ASSERT_TRUE (loop.runUntil (
            [&]
            {
                playAudio (64);
                // Only the grid sequencer of slot 2 is waited for. The settle() after the loop
                // lets the lights of both slots catch up.
                return static_cast<int> (processor.getGridSeqStepValue (1).getValue()) == expected[0];
            }));

        settle();
        EXPECT_EQ (litStep (0, stepSequencer), expected);
        EXPECT_EQ (litStep (1, gridSequencer), expected);
    }

    // The processor keeps only a pointer to the play head, which is a local variable here, so it
    // has to let go before the test returns.
    processor.setPlayHead (nullptr);
}
} // namespace
} // namespace marvolen::test
