#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace marvolen
{
inline constexpr auto presetExtension = ".zupreset";

/** No file for a path that is empty or relative, as the settings file or a project may hold. */
juce::File fileFromStoredPath (const juce::String& path);

/** The presets that the last scan found, in the order of the menu. Their ids count from 1. */
class PresetList
{
public:
    /** A run of presets that share a folder. */
    struct Group
    {
        juce::String folderName;
        juce::Range<int> ids;
    };

    /** Lists the subfolders of every depth, sorted by path, and then the folder's own presets. */
    void scanPresetFolder (const juce::String& folderPath);

    const std::vector<Group>& getSubfolders() const { return subfolders; }
    juce::Range<int> getTopLevelIds() const { return topLevelIds; }

    /** No file for an id that the last scan did not give out. */
    juce::File getPresetFile (int id) const { return files[id - 1]; }

    /** Scans again, and returns the id after or before the current preset's, wrapping round; 0 if there is none. */
    int stepPreset (bool forward, const juce::String& currentPath, const juce::String& folderPath);

private:
    juce::Range<int> append (const juce::Array<juce::File>& presets);

    juce::Array<juce::File> files;
    std::vector<Group> subfolders;
    juce::Range<int> topLevelIds;

    /** Where a step starts when the current preset is not in the list. */
    int currentPresetIndex = -1;
};
} // namespace marvolen
