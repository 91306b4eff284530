#pragma once

#include "gui/editor/PluginEditor.h"
#include "gui/editor/ScriptedDialogs.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace juce
{
inline void PrintTo (const Rectangle<int>& area, std::ostream* stream)
{
    *stream << area.toString();
}
} // namespace juce

namespace marvolen::test
{
/** Every component of a type below the root, depth first, in the order in which they were added. */
template <typename Type = juce::Component>
std::vector<Type*> findAll (juce::Component& root)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        for (auto* match : findAll<Type> (*child))
            found.push_back (match);
    }

    return found;
}

/** Whether it and all its parents are visible. Unlike isShowing, this needs no window. */
bool isShown (const juce::Component& component);

juce::Image snapshot (juce::Component& component);

/** How much of the way from one colour to the other each pixel lies, 0 to 1, by the green channel. */
class Ink
{
public:
    Ink (const juce::Image& picture, juce::Colour paper, juce::Colour pen)
        : image (picture), paperLevel (paper.getGreen()), penLevel (pen.getGreen())
    {
    }

    float at (int x, int y) const
    {
        const auto level = static_cast<float> (image.getPixelAt (x, y).getGreen());
        return std::clamp ((level - paperLevel) / (penLevel - paperLevel), 0.0f, 1.0f);
    }

    /** The smallest rectangle around the pixels of at least half the pen's strength, within the area. */
    juce::Rectangle<int> extent (juce::Rectangle<int> area) const
    {
        juce::Rectangle<int> found;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (at (x, y) >= 0.5f)
                    found = found.getUnion ({ x, y, 1, 1 });

        return found;
    }

    float total() const
    {
        float sum = 0.0f;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                sum += at (x, y);

        return sum;
    }

private:
    juce::Image image;
    float paperLevel, penLevel;
};

/** A fixture with a processor and its open editor, 824 x 516, which is worked as a user would work it. */
class EditorRig : public testing::Test
{
protected:
    EditorRig();

    /** Closes the editor and opens a new one. */
    void reopenEditor();

    /** The smallest editor, the default one and one twice its size. */
    static constexpr std::array viewedWidths { 412, 824, 1648 };

    /** In the window's fixed proportions. */
    void setEditorWidth (int width)
    {
        editor->setSize (width, width * 646 / 1030);
        settle();
    }

    /** The component with this ID (or, for a button, this text), a shown one first. Throws if there is none. */
    template <typename Type = juce::Component>
    Type& find (const juce::String& idOrText, juce::Component* root = nullptr)
    {
        return pick (findAll<Type> (root != nullptr ? *root : *editor), idOrText);
    }

    /** The control that is bound to a parameter. */
    template <typename Type = juce::Component>
    Type& find (ParamId id)
    {
        return find<Type> (idString (id));
    }

    /** Each row is a component ID or a button's text below the root, and its place in its parent. */
    void expectLayout (juce::Component& root, std::initializer_list<std::pair<const char*, juce::Rectangle<int>>> rows)
    {
        for (const auto& [name, area] : rows)
            EXPECT_EQ (find (name, &root).getBounds(), area) << name;
    }

    /** The one of several panels or displays of a class. */
    template <typename Type>
    Type& findPanel (std::size_t index = 0)
    {
        return *findAll<Type> (*editor).at (index);
    }

    /** The mouse acts on whatever lies on top at that place, and fails the test if that is not the target or in it. */
    void click (juce::Component& target);
    void click (const juce::String& idOrText) { click (find (idOrText)); }
    void doubleClick (juce::Component& target);
    void drag (juce::Component& target, juce::Point<int> from, juce::Point<int> to);
    void dragBy (juce::Component& target, juce::Point<int> distance);

    /** Clicks a button or box, and picks the item with this id from the menu that opens. */
    void chooseFromMenu (juce::Component& opener, int itemId);
    void choose (MenuCommand command) { chooseFromMenu (find ("menu"), static_cast<int> (command)); }

    /** Clicks without settling. */
    void press (juce::Component& target);

    /** Delivers the notifications that are waiting, and those that they cause. */
    void settle();

    /** Long enough for the next edit to start an undo step of its own. */
    void pause() { loop.runFor (80); }

    /** On the parameter's own range. Setting is done as a host does it, and settles. */
    float plainValue (ParamId id) const { return processor.getParameterById (id).getPlainValue(); }
    void setPlainValue (ParamId id, float value);

    MessageLoop loop;
    MarvolenAudioProcessor processor;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MarvolenAudioProcessorEditor> editor;

private:
    static bool answersTo (const juce::Component& component, const juce::String& idOrText);

    template <typename Type>
    static Type& pick (std::vector<Type*> candidates, const juce::String& idOrText)
    {
        std::erase_if (candidates, [&] (auto* candidate) { return ! answersTo (*candidate, idOrText); });

        if (candidates.empty())
            throw std::out_of_range ("no component " + idOrText.toStdString());

        const auto shown = std::ranges::find_if (candidates, [] (auto* candidate) { return isShown (*candidate); });
        return shown != candidates.end() ? **shown : *candidates.front();
    }

    void useMouse (juce::Component& target, juce::Point<int> from, juce::Point<int> to, int numClicks);
};
} // namespace marvolen::test
