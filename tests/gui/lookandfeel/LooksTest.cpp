/*
 * Paints real JUCE widgets with the plugin's looks into images in memory and judges the pixels,
 * with no reference pictures. The fixture colours what should be lit red and the rest blue; render
 * paints one widget with one look, and extent or inked then gives the bounds of the pixels that
 * count. Tests set a widget's value or state first and render afterwards, since the image shows
 * the state at that moment. The last test runs whole families of looks through tiny sizes.
 */
#include "gui/lookandfeel/GuiCommon.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace marvolen
{
namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
const juce::Colour red = juce::Colours::red, blue = juce::Colours::blue;

/** One widget of each kind, with red for what is lit and blue for what is not. */
class LooksTest : public testing::Test
{
protected:
    LooksTest()
    {
        // The arc sweeps 1.4 pi, from 1.3 pi to 2.7 pi. The arc test computes its probe points
        // from the same two numbers, so they must change together.
        knob.setRotaryParameters (1.3f * pi, 2.7f * pi, true);

        for (auto* each : { &knob, &fader })
        {
            // With this range a slider's value equals its position along the travel, so tests can
            // use one number for both.
            each->setRange (0.0, 1.0);
            each->setColour (juce::Slider::trackColourId, red);
            each->setColour (juce::Slider::textBoxOutlineColourId, blue);
        }

        button.setColour (juce::TextButton::buttonOnColourId, red);
        button.setColour (juce::TextButton::textColourOnId, red);
        button.setColour (juce::TextButton::buttonColourId, blue);
        button.setColour (juce::TextButton::textColourOffId, blue);
    }

    // Leaves the look and the size set on the widget, so that a test can ask it for positions in
    // the layout just painted.
    static juce::Image render (juce::Component& widget, juce::LookAndFeel& look, int width, int height)
    {
        // An image needs at least one pixel each way, while the widget itself still gets the size
        // asked for, even 0. The image starts out cleared, which inked relies on.
        juce::Image image (juce::Image::ARGB, std::max (1, width), std::max (1, height), true);
        juce::Graphics g (image);

        // The look comes before the size, so that the resize is laid out by the look under test
        // and not by the one before.
        widget.setLookAndFeel (&look);
        widget.setSize (width, height);
        widget.paintEntireComponent (g, false);
        return image;
    }

    static bool isLit (juce::Colour pixel)
    {
        // Full red passes; blue, green and red at half opacity (alpha 128) do not, so the soft
        // edge of a shape mostly falls outside.
        return pixel.getAlpha() > 160 && pixel.getRed() > 180 && pixel.getBlue() < 100;
    }

    /** The smallest rectangle around the pixels that pass the test. */
    static juce::Rectangle<int> extent (const juce::Image& image, bool (*test) (juce::Colour) = isLit)
    {
        // Starts out empty, and a union with an empty rectangle gives the other one, so the corner
        // at 0, 0 is not drawn in by mistake. It stays empty if no pixel passes.
        juce::Rectangle<int> found;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (test (image.getPixelAt (x, y)))
                    found = found.getUnion ({ x, y, 1, 1 });

        return found;
    }

    // Counts a pixel of whatever colour, however faint, so it also finds outlines and backgrounds
    // that isLit would miss.
    static juce::Rectangle<int> inked (const juce::Image& image)
    {
        return extent (image, [] (juce::Colour pixel) { return ! pixel.isTransparent(); });
    }

    // Members are destroyed in reverse order: the widgets go first, then the looks they still
    // point to, and the message loop last.
    test::MessageLoop loop;
    SharedLooks looks;
    juce::Slider knob { juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox };
    juce::Slider fader { juce::Slider::LinearHorizontal, juce::Slider::NoTextBox };
    juce::TextButton button;
    juce::Label label { "", "123" };
    juce::ComboBox box;
};

TEST_F (LooksTest, AKnobsArcReachesFromItsOriginToItsValue)
{
    const struct
    {
        juce::LookAndFeel& look;
        // An origin of 0.5 marks a bipolar knob, whose arc grows from the middle to either side.
        float origin;             // the knob position at which the arc begins
        // In pixels at scale 1. A centre of 80.6 is 0.62 of the height of 130, and 65 is its
        // middle.
        float centreY, arcRadius; // of a knob 100 by 130
    } cases[] {
        { looks->paramKnobUni, 0.0f, 80.6f, 43.0f },
        { looks->paramKnobBi, 0.5f, 80.6f, 43.0f },
        { looks->delayPanelFlatKnobUni, 0.0f, 80.6f, 41.4f },
        { looks->delayPanelFlatKnobBi, 0.5f, 80.6f, 41.4f },
        { looks->vowelKnob, 0.0f, 80.6f, 43.0f },
        { looks->flatKnobUni, 0.0f, 80.6f, 42.0f },
        { looks->modKnobBi, 0.5f, 65.0f, 42.0f },
    };

    for (const auto& [look, origin, centreY, arcRadius] : cases)
    {
        for (const float value : { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f })
        {
            for (const int scale : { 1, 2 }) // one look serves knobs of any size in turn
            {
                knob.setValue (value);
                const auto image = render (knob, look, 100 * scale, 130 * scale);

                // None of these equals a tested value or origin, so each probe lies clearly inside
                // or outside the arc and the product below is never 0.
                for (const float probe : { 0.17f, 0.35f, 0.65f, 0.83f })
                {
                    // Angles run clockwise from the top, as the slider's own rotary parameters do.
                    // Probe 0.35, for example, lies at 1.3 pi + 0.49 pi = 1.79 pi.
                    const auto point =
                        (juce::Point (50.0f, centreY).getPointOnCircumference (arcRadius, (1.3f + 1.4f * probe) * pi)
                         * scale)
                            .toInt();

                    // The product is positive exactly when the probe lies between origin and
                    // value, in either direction. With origin 0.5 and value 0.25, probe 0.35 gives
                    // -0.15 * -0.1, which is lit, and probe 0.17 gives -0.33 * 0.08, which is not.
                    EXPECT_EQ (isLit (image.getPixelAt (point.x, point.y)), (probe - origin) * (value - probe) > 0.0f)
                        << typeid (look).name() << " at " << value << ", probed at " << probe;
                }
            }
        }
    }
}

TEST_F (LooksTest, ADisabledDelayKnobShowsNoValue)
{
    // At its full value an enabled knob would show the longest arc, so an empty result can only
    // come from its being disabled.
    knob.setValue (1.0);
    knob.setEnabled (false);
    EXPECT_TRUE (extent (render (knob, looks->delayPanelFlatKnobUni, 100, 130)).isEmpty());
}

TEST_F (LooksTest, LinearSlidersFollowTheirValue)
{
    fader.setValue (0.25);

    for (auto* look :
         std::initializer_list<juce::LookAndFeel*> { &looks->smoothSlider, &looks->panSlider, &looks->svfMorphSlider })
    {
        // Rendering has to come first: it gives the fader the size from which getPositionOfValue
        // works out its answer.
        const auto lit = extent (render (fader, *look, 200, 40));
        EXPECT_NEAR (lit.getRight(), fader.getPositionOfValue (0.25), 6.5) << "the line ends under the thumb";
    }

    // This look paints nothing for a linear slider, which is why the last test leaves it out of
    // the fader's family.
    EXPECT_TRUE (inked (render (fader, looks->ctrlSlider, 200, 40)).isEmpty());

    // Upright, the highest value is at the top: the bar's upper edge follows the value and its
    // lower edge stays at the position of 0.
    fader.setSliderStyle (juce::Slider::LinearVertical);
    const auto bar = inked (render (fader, looks->flatSlider, 20, 102));
    EXPECT_NEAR (bar.getY(), fader.getPositionOfValue (0.25), 1.0);
    EXPECT_NEAR (bar.getBottom(), fader.getPositionOfValue (0.0), 1.0);

    fader.setValue (0.0);
    EXPECT_FALSE (inked (render (fader, looks->flatSlider, 20, 102)).isEmpty()) << "an empty step still shows a line";
}

TEST_F (LooksTest, ATwoWordSwitchLightsTheChosenWord)
{
    for (auto* look :
         std::initializer_list<juce::LookAndFeel*> { &looks->fxPrePostButton, &looks->duckerSourceInOutButton })
    {
        for (const bool toggled : { false, true })
        {
            button.setToggleState (toggled, juce::dontSendNotification);
            const auto lit = extent (render (button, *look, 100, 20));
            // Needed before the next check, because an empty rectangle at 0, 0 would count as
            // contained in the left half.
            EXPECT_FALSE (lit.isEmpty());
            EXPECT_TRUE (juce::Rectangle (toggled ? 50 : 0, 0, 50, 20).contains (lit));
        }
    }
}

TEST_F (LooksTest, TogglesLightWhileOnAndCommandsWhilePressed)
{
    const auto lights = [&] (juce::LookAndFeel& look) { return ! extent (render (button, look, 60, 30)).isEmpty(); };
    button.setButtonText ("R");

    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (lights (looks->delayModeButton));
    EXPECT_FALSE (lights (looks->rndRstButton2));

    // Released from the toggle and then held down, the button tells the two kinds apart: one look
    // answers to the toggle state, the other to the press.
    button.setToggleState (false, juce::dontSendNotification);
    button.setState (juce::Button::buttonDown);
    EXPECT_FALSE (lights (looks->delayModeButton));
    EXPECT_TRUE (lights (looks->rndRstButton2));

    // Down without a mouse button held, as from the keyboard: the randomizer's face lights, its text does not.
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::green);
    // The green face does not count as lit, so just the text, still red in its on colour, could
    // make this true.
    EXPECT_FALSE (lights (looks->randomizerRndRstButton));
    EXPECT_FALSE (lights (looks->compareCopyButton));
}

TEST_F (LooksTest, ThePadlockHasItsHolesAndClosesWhenToggled)
{
    for (const bool closed : { false, true })
    {
        button.setToggleState (closed, juce::dontSendNotification);
        // The probes below are grouped around x 256, half the height, and not around 350, the
        // middle of the width: the padlock keeps its proportions and starts from the left edge.
        const auto image = render (button, looks->lockButton, 700, 512);

        EXPECT_TRUE (image.getPixelAt (150, 400).isOpaque()) << "body";
        EXPECT_TRUE (image.getPixelAt (150, 200).isOpaque()) << "left leg";
        EXPECT_EQ (image.getPixelAt (360, 200).isOpaque(), closed) << "right leg";
        EXPECT_TRUE (image.getPixelAt (256, 150).isTransparent()) << "inside the shackle";
        EXPECT_TRUE (image.getPixelAt (256, 350).isTransparent()) << "keyhole";
    }
}

TEST_F (LooksTest, UndoPointsTheOtherWayFromRedo)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    button.setColour (juce::TextButton::textColourOffId, red);
    // Looks at the strip from y 140 to 190 alone and returns the middle of the red found there.
    // The face is black, so red can only be the arrow.
    const auto tipX = [&]
    {
        return extent (render (button, looks->undoRedoButton, 200, 200).getClippedImage ({ 0, 140, 200, 50 }))
            .getCentreX();
    };

    EXPECT_GT (tipX(), 140);
    // The component ID chooses the direction. The two bounds mirror each other about the middle of
    // the 200 pixels: 200 - 140 = 60.
    button.setComponentID ("undo");
    EXPECT_LT (tipX(), 60);
}

TEST_F (LooksTest, TheMenuArrowsSitAtTheRightEnd)
{
    box.setColour (juce::ComboBox::arrowColourId, red);
    // Without a background, the arrow is the only ink left to measure.
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);

    // This arrow covers x 82 to 93, so its centre is 82 + 11 / 2 = 87 in whole pixels, the same as
    // the other menu's below.
    EXPECT_EQ (inked (render (box, looks->flatMenu2, 100, 20)), juce::Rectangle (82, 9, 11, 7));
    EXPECT_EQ (inked (render (box, looks->flatMenu, 100, 20)).getCentreX(), 87);
}

TEST_F (LooksTest, EveryLookDrawsSomethingAndSurvivesTinySizes)
{
    // The twenty tiny sizes carry no expectation of their own; they are there to run the drawing
    // code where margins exceed the space. Only the final 40 by 30 must show ink.
    const auto check = [] (juce::Component& widget, std::initializer_list<juce::LookAndFeel*> family)
    {
        for (auto* look : family)
        {
            for (const int width : { 0, 1, 2, 5, 40 })
                for (const int height : { 0, 1, 2, 5 })
                    render (widget, *look, width, height);

            EXPECT_FALSE (inked (render (widget, *look, 40, 30)).isEmpty()) << typeid (*look).name();
        }
    };

    knob.setName ("Pan");
    // Gives the label looks a visible background to paint.
    label.setColour (juce::Label::backgroundColourId, red);
    check (knob,
           { &looks->paramKnobUni, &looks->paramKnobBi, &looks->delayPanelFlatKnobUni, &looks->delayPanelFlatKnobBi,
             &looks->modKnobBi, &looks->flatKnobUni, &looks->vowelKnob, &looks->numbBoxSlider });
    check (fader, { &looks->flatSlider, &looks->smoothSlider, &looks->panSlider, &looks->svfMorphSlider });
    check (label, { &looks->panelSectionLabel, &looks->delayModeTabLabel, &looks->stepLedLabel, &looks->normalLabel,
                    &looks->timeDispLabel, &looks->pmDelayTimeDispLabel });
    check (box, { &looks->flatMenu, &looks->flatMenu2 });

    for (const char* text : { "<", "Rnd" })
    {
        button.setButtonText (text);
        button.setState (juce::Button::buttonOver);
        check (button, { &looks->mainLookAndFeel,      &looks->filterModeButton,
                         &looks->filterModeButton2,    &looks->delayPanelButton,
                         &looks->flatButton,           &looks->freezeButton,
                         &looks->vowelButton,          &looks->timeMulButton,
                         &looks->tapOnOffButton,       &looks->delayModeButton,
                         &looks->rndRstButton,         &looks->rndRstButton2,
                         &looks->randomizerWndwButton, &looks->randomizerRndRstButton,
                         &looks->compareCopyButton,    &looks->fxFuncOnOffButton,
                         &looks->fxPrePostButton,      &looks->duckerSourceInOutButton,
                         &looks->plusMinusButton,      &looks->panLocationButton,
                         &looks->gridButton,           &looks->freezeRevButton,
                         &looks->onOffButton,          &looks->arrowButton,
                         &looks->lockButton,           &looks->lfoWaveButton,
                         &looks->menuButton,           &looks->compareButton,
                         &looks->undoRedoButton });
    }
}
} // namespace
} // namespace marvolen
