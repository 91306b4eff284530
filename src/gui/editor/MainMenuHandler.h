#pragma once

#include "gui/editor/PresetList.h"
#include "gui/lookandfeel/Looks.h"

namespace marvolen
{
/** The ids of the main menu. They lie above those of the presets. */
enum class MenuCommand
{
    save = 100000001,
    saveAs = 100000002,
    initialize = 100000003,
    selectPresetFolder = 100000006,
    openPresetFolder = 100000007,
    homePage = 100000008,
    manualPage = 100000009,
    bugReport = 100000010,
    about = 100000013,
    resetWindowSize = 100000014
};

/** Builds and shows the top bar's two menus. No menu window outlives it, and no choice is reported after it. */
class ZuMainMenuHandler
{
public:
    /** The callback hears the id of each item that the user picks. */
    ZuMainMenuHandler (juce::Component& editorToUse, std::function<void (int)> onChoice);
    ~ZuMainMenuHandler();

    static juce::PopupMenu buildMainMenu();
    static juce::PopupMenu buildPresetMenu (const PresetList& presets);

    void showMainMenu (juce::Button& target);
    void showPresetMenu (juce::Button& target, const PresetList& presets);

private:
    void show (juce::PopupMenu menu, juce::Button& target, float widthRatio, int maxColumns);

    juce::Component& editor;
    SharedLooks looks;
    std::shared_ptr<std::function<void (int)>> reportChoice;
};
} // namespace marvolen
