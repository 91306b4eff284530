/*
 * Drives the two modulator displays through the juce::Value objects attached to them and reads
 * single pixels from snapshots. The envelope test adds points one at a time and checks how far the
 * trace has come. The wave test moves the phase and compares the same pixel with and without the
 * marker.
 */
#include "gui/lookandfeel/widgets/SignalDisp.h"
#include "gui/lookandfeel/widgets/WaveformDisp.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace marvolen
{
namespace
{
juce::Colour colourAt (juce::Component& display, int x, int y)
{
    return display.createComponentSnapshot (display.getLocalBounds()).getPixelAt (x, y);
}

TEST (EnvelopeDisplay, SweepsToTheRightAndStartsAgainAtTheLastLevel)
{
    test::MessageLoop loop;
    juce::Value level (0.5);
    EnvF_SignalDisp display;
    display.attachLevelValue (level);
    display.setSize (200, 100); // the trace has 192 by 90 pixels, 1.5 for each point

    const auto addPoints = [&] (int count)
    {
        // Sent synchronously and by hand, since the level stays at 0.5 and an unchanged value
        // would notify nobody. Each message adds one point.
        for (int i = 0; i < count; ++i)
            level.getValueSource().sendChangeMessage (true);
    };

    const juce::Colour line { 0xFF62EAD1 };

    // 64 points of 1.5 pixels reach about x 96, so 94 is drawn and 98 is still empty.
    addPoints (64);
    EXPECT_EQ (colourAt (display, 94, 45), line);
    EXPECT_EQ (colourAt (display, 98, 45), displayBackgroundColour);
    EXPECT_NE (colourAt (display, 10, 60), displayBackgroundColour) << "filled below the line";

    addPoints (63);
    EXPECT_EQ (colourAt (display, 188, 45), line);

    // A sweep holds 192 / 1.5 = 128 points and 127 are in. One of these ends the sweep and ten
    // begin the next, reaching about x 15.
    addPoints (11);
    EXPECT_EQ (colourAt (display, 13, 45), line);
    EXPECT_EQ (colourAt (display, 17, 45), displayBackgroundColour);
    EXPECT_EQ (colourAt (display, 0, 60), displayBackgroundColour);
}

TEST (WaveDisplay, TheMarkerTravelsOnTheDrawnWave)
{
    test::MessageLoop loop;
    juce::Value phase, output (0.8);
    LFO_WaveformDisp display;
    display.attachPhaseValue (phase);
    display.attachRandomValue (output);
    display.setSize (200, 100);

    const struct
    {
        int wave;
        double phase;
        // Where the marker is expected. Except for wave 5, x is 6 + 188 * phase: 53 at 0.25, 100
        // at 0.5.
        int x, y;
    } cases[] { { 0, 0.5, 100, 9 },   { 0, 0.25, 53, 30 },  { 1, 0.5, 100, 7 },
                { 1, 0.75, 147, 50 }, { 2, 0.25, 53, 71 },  { 3, 0.25, 53, 28 },
                { 4, 0.25, 53, 7 },   { 4, 0.75, 147, 93 }, { 5, 0.25, 50, 40 } };

    for (const auto& row : cases)
    {
        SCOPED_TRACE (testing::Message() << "wave " << row.wave << " at " << row.phase);
        display.setWaveform (row.wave);

        phase = row.phase;
        EXPECT_GT (colourAt (display, row.x, row.y).getRed(), 150) << "the pale marker";

        // Sends the marker away to the start, so the same pixel now shows the bare line and proves
        // that the marker was sitting on it.
        phase = 0.0;
        const auto line = colourAt (display, row.x, row.y);
        EXPECT_LT (line.getRed(), 40);
        EXPECT_GT (line.getGreen(), 120) << "the green line";
    }
}
} // namespace
} // namespace marvolen
