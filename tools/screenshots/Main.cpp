// Draws the editor at three widths with every page of every section shown at least once, into PNG files.

#include "common/MessageQueue.h"
#include "common/TemporaryHome.h"
#include "gui/editor/PluginEditor.h"
#include "gui/editor/fx_slot/FxFaces.h"

#include <iostream>

namespace
{
using namespace marvolen;

constexpr std::array widths { 412, 824, 1648 };
constexpr int numScenes = 24;              // one for each effect, and so at least one for each page
constexpr int randomizerScene = numScenes; // and one more, with the output's randomizer page

/** Scene n shows effect n in slot 1 and the same page of the other sections at each nth turn. */
ParameterChanges sceneChanges (int scene)
{
    const auto choice = [] (ParamId id, int value) {
        return ParameterChange { id, static_cast<float> (value) / ParamTable::get (id).rangeEnd };
    };

    ParameterChanges changes { choice ("delay_enginetype"_id, scene % 6), choice ("postfilter_onoff"_id, 1),
                               choice ("postfilter_filtertype"_id, scene % 4), choice ("mod_typemenu1"_id, scene % 4),
                               choice ("mod_typemenu2"_id, (scene + 1) % 4) };

    // Each effect with the settings that picking it gives.
    for (const auto& [slot, effect] : { std::pair { 0u, scene }, { 1u, numFxTypes - 1 - scene } })
    {
        changes.push_back (choice ("fxslot#_fxtype"_ids[slot], effect));

        for (int knob = 0; knob < numFxKnobs; ++knob)
            changes.push_back (
                { "fxslot#_knob1"_ids[slot] + knob, fxFaceAt (effect).defaultKnobs[static_cast<std::size_t> (knob)] });
    }

    return changes;
}

/** The button below the root with this text or component ID. */
juce::Button* findButton (juce::Component& root, const juce::String& name)
{
    for (auto* child : root.getChildren())
    {
        if (auto* button = dynamic_cast<juce::Button*> (child);
            button != nullptr && (button->getButtonText() == name || button->getComponentID() == name))
            return button;

        if (auto* found = findButton (*child, name))
            return found;
    }

    return nullptr;
}

/** Shows the randomizer page with every other toggle off, so that both pictures of a toggle are on it. */
void showRandomizer (juce::Component& editor)
{
    findButton (editor, "RANDOMIZER")->setToggleState (true, juce::sendNotificationSync);

    for (std::size_t flag = 1; flag < randomizerFlagKeys.size(); flag += 2)
        findButton (editor, randomizerFlagKeys[flag])->setToggleState (false, juce::sendNotificationSync);
}

void writePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat().writeImageToStream (image, stream);
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "Usage: marvolen-screenshots OUT_FOLDER\n";
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    folder.createDirectory();

    // Resizing the editor stores its size in the user's settings: give it a home of its own.
    const tools::TemporaryHome home ("marvolen-screenshots");

    {
        const juce::ScopedJuceInitialiser_GUI juce;
        MarvolenAudioProcessor processor;
        MarvolenAudioProcessorEditor editor (processor);

        for (int scene = 0; scene <= randomizerScene; ++scene)
        {
            if (scene == randomizerScene)
                showRandomizer (editor);
            else
                processor.setParameterValues (sceneChanges (scene));

            for (const int width : widths)
            {
                editor.setSize (width, width * 646 / 1030);
                // Long enough for the timers that follow parameters and sizes.
                tools::runMessageLoopUntil ([] { return false; }, 200.0);
                const auto name = juce::String::formatted ("editor-%04d-%02d.png", width, scene);
                writePng (editor.createComponentSnapshot (editor.getLocalBounds()), folder.getChildFile (name));
            }
        }
    }

    std::cout << "Wrote " << (randomizerScene + 1) * static_cast<int> (widths.size()) << " pictures into "
              << folder.getFullPathName() << "\n";
    return 0;
}
