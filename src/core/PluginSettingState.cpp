/*
 * Keeps the preset folder and the window size in an XML file. Loading takes them over or falls
 * back to defaults, and each setter that changes one saves at once. A save reads the file again
 * and replaces just its own attributes, so the last instance to save decides those.
 */
#include "core/PluginSettingState.h"

#include "core/SafeXml.h"
#include "core/StateFormat.h"

namespace marvolen
{
namespace
{
constexpr auto presetLocationAttribute = "presetLocation";
constexpr auto widthAttribute = "window_width";
constexpr auto heightAttribute = "window_height";

juce::File makersFolderIn (juce::File::SpecialLocationType location)
{
    return juce::File::getSpecialLocation (location).getChildFile ("Kestova");
}
} // namespace

juce::File PluginSettingState::getSettingsFile()
{
    return makersFolderIn (juce::File::userApplicationDataDirectory).getChildFile ("Marvolen.settings");
}

void PluginSettingState::loadSettings()
{
    const auto file = getSettingsFile();
    const auto xml = readXmlFile (file);

    if (xml == nullptr)
    {
        presetLocation =
            makersFolderIn (juce::File::userDocumentsDirectory).getChildFile ("Marvolen").getFullPathName();

        if (! file.exists())
            saveSettings();

        return;
    }

    presetLocation = xml->getStringAttribute (presetLocationAttribute);

    // A missing width reads as 0, and the defaults are written out. A width of 1000 is stored and
    // saved again by setWindowSize, while 824 equals the default and writes nothing.
    if (const int width = xml->getIntAttribute (widthAttribute); width > 0)
        setWindowSize (width, xml->getIntAttribute (heightAttribute));
    else
        saveSettings();
}

void PluginSettingState::saveSettings() const
{
    const auto file = getSettingsFile();
    auto xml = readXmlFile (file);

    if (xml == nullptr)
        xml = std::make_unique<juce::XmlElement> (rootTag);

    xml->setAttribute (presetLocationAttribute, presetLocation);
    xml->setAttribute (widthAttribute, windowSize.width);
    xml->setAttribute (heightAttribute, windowSize.height);
    std::ignore = writeXmlFile (file, *xml);
}

void PluginSettingState::setPresetFolder (const juce::File& folder)
{
    presetLocation = folder.getFullPathName();
    saveSettings();
}

void PluginSettingState::setWindowSize (int width, int height)
{
    // Checked before anything is stored, so repeated calls with one width cost no file access.
    if (width == windowSize.width)
        return;

    windowSize = { width, height };
    saveSettings();
}
} // namespace marvolen
