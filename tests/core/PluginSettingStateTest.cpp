/*
 * Checks how the settings move between a file in the user's home folder and the object that holds
 * them. A test leaves the file absent, broken or partly filled, lets loadSettings read it, and
 * compares the getters or the XML on disk with what is expected. The setters have to save by
 * themselves, since no test calls a separate save.
 */
#include "core/PluginSettingState.h"

#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace marvolen
{
namespace
{
class Settings : public testing::Test
{
protected:
    void loadFrom (const juce::String& text)
    {
        ASSERT_TRUE (file.create().wasOk() && file.replaceWithText (text));
        settings.loadSettings();
    }

    juce::String stored() const
    {
        // Parsing and printing again evens out quotes and line breaks, so tests can compare exact
        // text. The file must hold well-formed XML here, as a failed parse gives null.
        return juce::parseXML (file)->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
    }

    // Declared before settings, so it exists before settings is constructed and until after it is
    // destroyed.
    test::MessageLoop loop;
    const juce::File home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const juce::File file = home.getChildFile (".config/Kestova/Marvolen.settings");
    const juce::String defaultFolder = home.getChildFile ("Documents/Kestova/Marvolen").getFullPathName();
    PluginSettingState settings;
};

TEST_F (Settings, TheFirstRunWritesTheDefaultsButCreatesNoPresetFolder)
{
    settings.loadSettings();

    EXPECT_EQ (stored(),
               "<MARVOLEN presetLocation=\"" + defaultFolder + R"(" window_width="824" window_height="516"/>)");
    EXPECT_EQ (settings.getPresetFolderPath(), defaultFolder);
    EXPECT_FALSE (juce::File (defaultFolder).exists());
}

TEST_F (Settings, ChangesReachTheNextInstanceEvenIfTheFileHadVanished)
{
    settings.loadSettings();
    settings.setWindowSize (1030, 646);
    settings.setWindowSize (1030, 700); // only a new width counts
    // With the folder gone, the next setter has to create it again and write every setting, or the
    // size set earlier would be lost.
    file.getParentDirectory().deleteRecursively();
    settings.setPresetFolder (juce::File ("/presets"));

    PluginSettingState next;
    next.loadSettings();
    EXPECT_EQ (next.getWindowSize(), (WindowSize { 1030, 646 }));
    EXPECT_EQ (next.getPresetFolderPath(), "/presets");
}

TEST_F (Settings, AMissingSizeIsFilledInAndTheRestOfTheFileIsKept)
{
    // A width of 0 counts as missing.
    loadFrom ("<ANY theme='dark' presetLocation='/presets' window_width='0'/>");

    EXPECT_EQ (settings.getWindowSize(), (WindowSize { 824, 516 }));
    EXPECT_EQ (stored(), R"(<ANY theme="dark" presetLocation="/presets" window_width="824" window_height="516"/>)");
}

TEST_F (Settings, AMissingFolderStaysEmptyAndAHeightAloneIsIgnored)
{
    loadFrom ("<MARVOLEN window_width='824' window_height='600'/>");

    EXPECT_EQ (settings.getPresetFolderPath(), "");
    EXPECT_EQ (settings.getWindowSize(), (WindowSize { 824, 516 }));
}

TEST_F (Settings, ABrokenFileGivesTheDefaultsAndIsReplacedAtTheNextSave)
{
    const juce::String broken = "<MARVOLEN presetLocation='/presets' window_width='2000'";
    loadFrom (broken);

    EXPECT_EQ (settings.getPresetFolderPath(), defaultFolder);
    EXPECT_EQ (settings.getWindowSize(), (WindowSize { 824, 516 }));
    // Loading alone leaves the broken text in place; the setter below is what replaces it.
    EXPECT_EQ (file.loadFileAsString(), broken);

    settings.setWindowSize (412, 258);
    EXPECT_EQ (stored(),
               "<MARVOLEN presetLocation=\"" + defaultFolder + R"(" window_width="412" window_height="258"/>)");
}

TEST_F (Settings, WorkForThisInstanceWhenTheFolderCannotBeWritten)
{
    ASSERT_TRUE (file.getParentDirectory().create().wasOk()); // a file in the folder's place
    settings.loadSettings();
    settings.setWindowSize (1030, 646);

    EXPECT_EQ (settings.getPresetFolderPath(), defaultFolder);
    EXPECT_EQ (settings.getWindowSize(), (WindowSize { 1030, 646 }));
}
} // namespace
} // namespace marvolen
