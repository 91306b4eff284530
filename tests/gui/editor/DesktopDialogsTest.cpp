/*
 * Asks a question three times through DesktopDialogs and counts how often the agreed action runs.
 */
#include "gui/editor/DesktopDialogs.h"
#include "gui/editor/EditorRig.h"

namespace marvolen::test
{
namespace
{
using Alerts = EditorRig;

TEST_F (Alerts, AQuestionCountsAsAgreedOnlyByItsActionButtonAndWhileItsOwnerLives)
{
    int agreements = 0;
    auto desktop = std::make_unique<DesktopDialogs> (*editor);

    const auto answer = [&] (const juce::String& buttonText)
    {
        desktop->confirm ("Sure?", "Replace", [&] { ++agreements; });
        // Calls the button's handler directly, without the mouse or the editor.
        find<juce::Button> (buttonText, juce::Component::getCurrentlyModalComponent()).onClick();
    };

    answer ("Cancel");
    settle();
    EXPECT_EQ (agreements, 0);

    answer ("Replace");
    settle();
    EXPECT_EQ (agreements, 1);
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);

    // The owner goes after the answer but before the loop runs, so this agreement is dropped and
    // the count stays at 1.
    answer ("Replace");
    desktop.reset();
    settle();
    EXPECT_EQ (agreements, 1);
}
} // namespace
} // namespace marvolen::test
