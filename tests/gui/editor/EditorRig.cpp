/*
 * Runs a real editor without a user: it finds components, sends them mouse events directly and
 * runs the message loop until the effects have arrived. Clicks, drags and menu choices go through
 * useMouse, and all but press then settle, so a test can check results at once.
 */
#include "gui/editor/EditorRig.h"

#include "common/BareXServer.h"

namespace marvolen::test
{
namespace
{
struct XServerSetUp final : testing::Environment
{
    void SetUp() override { ASSERT_TRUE (tools::standInForWindowManager()) << "The editor's tests need an X display"; }
};

// Initialising this variable registers the environment before the tests run. If its SetUp fails,
// GoogleTest runs none of them.
const auto* const xServerSetUp = testing::AddGlobalTestEnvironment (new XServerSetUp); // GoogleTest owns it
} // namespace

bool isShown (const juce::Component& component)
{
    const auto* parent = component.getParentComponent();
    return component.isVisible() && (parent == nullptr || isShown (*parent));
}

juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

EditorRig::EditorRig()
{
    reopenEditor();
}

void EditorRig::reopenEditor()
{
    // The old editor goes before the new one is built on the same processor. dialogs is then
    // pointed at the new editor's object, so earlier pointers to it or to components are dead.
    editor.reset();

    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    editor = std::make_unique<MarvolenAudioProcessorEditor> (processor, std::move (scripted));
    editor->setVisible (true);
    settle();
}

bool EditorRig::answersTo (const juce::Component& component, const juce::String& idOrText)
{
    const auto* button = dynamic_cast<const juce::Button*> (&component);
    return component.getComponentID() == idOrText || (button != nullptr && button->getButtonText() == idOrText);
}

void EditorRig::useMouse (juce::Component& target, juce::Point<int> from, juce::Point<int> to, int numClicks)
{
    // A component lying over the target, or a place outside the editor, ends the call here with a
    // failed test. The caller still goes on.
    auto* hit = editor->getComponentAt (editor->getLocalPoint (&target, from));
    ASSERT_TRUE (hit == &target || target.isParentOf (hit))
        << "The mouse cannot reach " << target.getComponentID() << " " << target.getName();

    // Events carry positions relative to the component that receives them: (50, 20) in the target
    // is (40, 15) in a child at (10, 5).
    const auto start = hit->getLocalPoint (&target, from).toFloat();
    const auto end = hit->getLocalPoint (&target, to).toFloat();
    const auto now = juce::Time::getCurrentTime();

    const auto eventAt = [&] (juce::Point<float> position)
    {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position,
                                 juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, hit, hit, now,
                                 start, now, numClicks, position != start);
    };

    hit->mouseDown (eventAt (start));

    if (end != start)
        hit->mouseDrag (eventAt (end));

    hit->mouseUp (eventAt (end));

    // The double click follows the release, as in JUCE's own order.
    if (numClicks == 2)
        hit->mouseDoubleClick (eventAt (end));
}

void EditorRig::press (juce::Component& target)
{
    const auto centre = target.getLocalBounds().getCentre();
    useMouse (target, centre, centre, 1);
}

void EditorRig::click (juce::Component& target)
{
    press (target);
    settle();
}

void EditorRig::doubleClick (juce::Component& target)
{
    const auto centre = target.getLocalBounds().getCentre();
    useMouse (target, centre, centre, 2);
    settle();
}

void EditorRig::drag (juce::Component& target, juce::Point<int> from, juce::Point<int> to)
{
    useMouse (target, from, to, 1);
    settle();
}

void EditorRig::dragBy (juce::Component& target, juce::Point<int> distance)
{
    const auto centre = target.getLocalBounds().getCentre();
    drag (target, centre, centre + distance);
}

void EditorRig::chooseFromMenu (juce::Component& opener, int itemId)
{
    // The loop must not run on once the menu is up: it closes by itself in a program that has no focus.
    // A box's text is a label that hears the mouse only for JUCE's own dispatch, so the press goes to its arrow.
    if (dynamic_cast<juce::ComboBox*> (&opener) != nullptr)
    {
        const juce::Point arrow (opener.getWidth() - 2, opener.getHeight() / 2);
        useMouse (opener, arrow, arrow, 1);
    }
    else
        press (opener);

    ASSERT_TRUE (loop.runUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));

    // The item's ID becomes the menu's result, which reaches the opener through the loop, hence
    // settle.
    juce::Component::getCurrentlyModalComponent()->exitModalState (itemId);
    settle();
}

void EditorRig::settle()
{
    constexpr int longestChain = 6;

    // The flag's message queues behind those already waiting, so its arrival means they were
    // delivered. What they post in turn needs another round, and six rounds cover a chain of six.
    for (int link = 0; link < longestChain; ++link)
    {
        // Shared, so that a message arriving after a timeout still finds its flag.
        const auto delivered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([delivered] { *delivered = true; });
        ASSERT_TRUE (loop.runUntil ([&] { return *delivered; }));
    }
}

void EditorRig::setPlainValue (ParamId id, float value)
{
    // The processor takes 0 to 1: mode 3 of delay_enginetype goes in as 3 / 5 = 0.6.
    processor.setParameterValue (id, normalise (id, value));
    settle();
}
} // namespace marvolen::test
