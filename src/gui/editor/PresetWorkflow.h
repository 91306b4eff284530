#pragma once

#include "core/PluginProcessor.h"
#include "gui/editor/Dialogs.h"

namespace marvolen
{
/** Loading and saving preset files, and looking after their folder. Close the dialogs before destroying this. */
class PresetWorkflow
{
public:
    PresetWorkflow (MarvolenAudioProcessor& processorToUse, Dialogs& dialogsToUse)
        : processor (processorToUse), dialogs (dialogsToUse)
    {
    }

    /** Ignored within 250 ms of the last load. A file that is gone or is no preset changes no parameter. */
    void loadPreset (const juce::File& file);

    /** Saves over the current preset file, or asks for a file if there is none. */
    void savePreset();
    void savePresetAs();

    /** Puts the parameters and both snapshots back to the defaults, and forgets the current preset. */
    void initialize();

    void selectPresetFolder();
    void openPresetFolder();

private:
    void saveIntoChosenFile (const juce::File& chosen);

    /** Makes the file the current preset; or, if it cannot be written, says so and changes nothing. */
    bool writePreset (const juce::File& file);

    MarvolenAudioProcessor& processor;
    Dialogs& dialogs;
    CallbackTimer loadPause { [this] { loadPause.stopTimer(); } };
};
} // namespace marvolen
