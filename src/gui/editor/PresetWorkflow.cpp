#include "gui/editor/PresetWorkflow.h"

#include "core/SafeXml.h"
#include "core/StateFormat.h"
#include "gui/editor/PresetList.h"

namespace marvolen
{
namespace
{
constexpr int loadPauseMs = 250;

bool namesPresetFile (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) && path.endsWithIgnoreCase (presetExtension);
}

/** A file that would not load: what it holds is not ours to replace with the settings of another preset. */
bool holdsSomethingElse (const juce::File& file)
{
    if (! file.exists())
        return false;

    return ! isState (readXmlFile (file).get());
}
} // namespace

void PresetWorkflow::loadPreset (const juce::File& file)
{
    if (loadPause.isTimerRunning())
        return;

    processor.getMainEngine().clearDelayAndFxState();

    auto presetLoading = processor.getPresetLoadingValue();
    presetLoading = true;

    // A preset is known by its file's name, also when the file was renamed after it was saved.
    if (processor.readStateFromXml (readXmlFile (file).get()))
        processor.setPresetName (file.getFileNameWithoutExtension());
    else
        presetLoading = false;

    // Even a file that would not load becomes the current one, so that previous and next get past it.
    processor.setCurrentPresetPath (file.existsAsFile() ? file.getFullPathName() : juce::String());
    loadPause.startTimer (loadPauseMs);
}

void PresetWorkflow::savePreset()
{
    // The path comes with the project, so it could name any file at all. After a failed load it names a preset that
    // is not the one being edited, as previous and next must get past it.
    if (const auto path = processor.getCurrentPresetPath();
        namesPresetFile (path) && ! holdsSomethingElse (juce::File (path)))
        writePreset (juce::File (path));
    else
        savePresetAs();
}

void PresetWorkflow::savePresetAs()
{
    const auto lastFolder = processor.getLastSaveFolder();
    const auto start = fileFromStoredPath (lastFolder.isNotEmpty() ? lastFolder : processor.getPresetFolderPath());

    dialogs.chooseFileToSave ("save preset as...", start, juce::String ("*") + presetExtension,
                              [this] (const juce::File& chosen) { saveIntoChosenFile (chosen); });
}

void PresetWorkflow::saveIntoChosenFile (const juce::File& chosen)
{
    const auto path = chosen.getFullPathName();
    const auto file = namesPresetFile (path) ? chosen : juce::File (path + presetExtension);

    const auto save = [this, file]
    {
        if (writePreset (file))
            processor.setLastSaveFolder (file.getParentDirectory().getFullPathName());
    };

    // The chooser has warned only about the name as it was typed.
    if (file != chosen && file.exists())
        dialogs.confirm (file.getFileName().quoted() + " already exists. Do you want to replace it?", "Replace", save);
    else
        save();
}

bool PresetWorkflow::writePreset (const juce::File& file)
{
    const auto oldName = processor.getPresetName();
    const auto oldPath = processor.getCurrentPresetPath();

    // Both are part of the state, so they are set before it is written.
    processor.setPresetName (file.getFileNameWithoutExtension());
    processor.setCurrentPresetPath (file.getFullPathName());

    if (writeXmlFile (file, processor.getStateXml()))
        return true;

    processor.setPresetName (oldName);
    processor.setCurrentPresetPath (oldPath);
    dialogs.showMessage ("The preset could not be saved as\n" + file.getFullPathName());
    return false;
}

void PresetWorkflow::initialize()
{
    processor.initializeAllParameters();
    processor.setPresetName ("init*");
    processor.resetSnapshots();
    processor.setSnapshotIndex (0);
    processor.setCurrentPresetPath ({});
}

void PresetWorkflow::selectPresetFolder()
{
    const auto current = fileFromStoredPath (processor.getPresetFolderPath());

    dialogs.chooseFolder ("Select Preset Folder of Marvolen",
                          current == juce::File() ? current : current.getParentDirectory(),
                          [this] (const juce::File& folder) { processor.setPresetFolder (folder); });
}

void PresetWorkflow::openPresetFolder()
{
    const auto path = processor.getPresetFolderPath();

    if (path.isEmpty())
        return;

    // Only a folder: the system would run a program that stood in its place.
    if (const auto folder = fileFromStoredPath (path); folder.isDirectory())
        dialogs.openInFileBrowser (folder);
    else
        dialogs.showMessage ("Preset folder not found");
}
} // namespace marvolen
