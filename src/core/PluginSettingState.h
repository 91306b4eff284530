#pragma once

#include "core/SharedValue.h"

namespace marvolen
{
struct WindowSize
{
    int width, height;

    bool operator== (const WindowSize&) const = default;
};

inline constexpr WindowSize defaultWindowSize { 824, 516 };

/** What is remembered for the user, in a file that all instances share, and which preset this instance holds.

    The preset's name and path travel with the host's state and may be used from any thread; the rest belongs to the
    message thread. A settings file that cannot be written is not reported: the settings then last for this instance.
*/
class PluginSettingState
{
public:
    virtual ~PluginSettingState() = default;

    static juce::File getSettingsFile();

    /** Creates a missing file. One that does not parse gives the defaults, and is replaced at the next save. */
    void loadSettings();

    /** Keeps whatever else the file holds. */
    void saveSettings() const;

    /** As the file has it: it may be empty, or not an absolute path. */
    juce::String getPresetFolderPath() const { return presetLocation; }

    /** Also saves. */
    void setPresetFolder (const juce::File& folder);

    /** As the file has it, not held to the editor's limits. */
    WindowSize getWindowSize() const { return windowSize; }

    /** Stores and saves, but only when the width is new: the editor's height follows from it. */
    void setWindowSize (int width, int height);

    juce::String getLastSaveFolder() const { return lastSaveFolder; }
    void setLastSaveFolder (const juce::String& path) { lastSaveFolder = path; }

    /** The preset file last loaded or saved. A project can put any text here. */
    juce::String getCurrentPresetPath() const { return currentPresetPath.get(); }
    void setCurrentPresetPath (const juce::String& path) { currentPresetPath.set (path); }

    juce::String getPresetName() const { return presetName.get(); }
    void setPresetName (const juce::String& name) { presetName.set (name); }
    juce::Value getPresetNameValue() const { return presetName.share(); }

private:
    juce::String presetLocation, lastSaveFolder;
    WindowSize windowSize = defaultWindowSize;
    SharedValue presetName { "Preset" }, currentPresetPath { "" };
};
} // namespace marvolen
