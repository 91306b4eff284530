/*
 * Builds the command menu and the preset menu, and shows both through one asynchronous path in
 * show. A picked item's id goes to the callback given at construction. That callback sits behind a
 * shared pointer which open menus hold only weakly, so resetting it silences them. The destructor
 * relies on this before it takes the windows down.
 */
#include "gui/editor/MainMenuHandler.h"

#include "gui/lookandfeel/Drawing.h"

namespace marvolen
{
namespace
{
constexpr float itemHeightRatio = 0.04f; // of the editor's height

void addPresets (juce::PopupMenu& menu, const PresetList& presets, juce::Range<int> ids)
{
    // The range excludes its end: from 3 up to 6 adds items 3, 4 and 5. Ids have to be above 0,
    // since a menu closed without a choice reports 0.
    for (int id = ids.getStart(); id < ids.getEnd(); ++id)
        menu.addItem (id, presets.getPresetFile (id).getFileNameWithoutExtension());
}

/** JUCE deletes a dismissed menu's window with its next message, but the host may unload the plug-in before that. */
void deleteDismissedWindowsNow()
{
    // The method is protected in JUCE. The using declaration makes it nameable here, and the
    // pointer still has the base class's type, so it can be called on the real manager.
    struct Access : juce::ModalComponentManager
    {
        using ModalComponentManager::handleAsyncUpdate;
    };

    // Without a manager no modal window exists, so there is nothing to delete and none is created.
    if (auto* manager = juce::ModalComponentManager::getInstanceWithoutCreating())
        std::invoke (&Access::handleAsyncUpdate, *manager);
}
} // namespace

ZuMainMenuHandler::ZuMainMenuHandler (juce::Component& editorToUse, std::function<void (int)> onChoice)
    : editor (editorToUse), reportChoice (std::make_shared<std::function<void (int)>> (std::move (onChoice)))
{
}

ZuMainMenuHandler::~ZuMainMenuHandler()
{
    // Goes first, because the next two steps can still run menu callbacks. These then find the
    // report gone and leave the target button alone. The looks are still alive here, as members
    // are destroyed after this body.
    reportChoice.reset();
    juce::PopupMenu::dismissAllActiveMenus();
    deleteDismissedWindowsNow();
}

juce::PopupMenu ZuMainMenuHandler::buildMainMenu()
{
    using enum MenuCommand;
    using Section = std::vector<std::pair<MenuCommand, const char*>>;

    const Section sections[] {
        { { save, "Save" }, { saveAs, "Save as..." } },
        { { initialize, "Initialize All Param Values" } },
        { { selectPresetFolder, "Set Preset Folder Location" }, { openPresetFolder, "Open Preset Folder" } },
        { { resetWindowSize, "Reset Window Size" } },
        { { homePage, "Visit Kestova" }, { manualPage, "Go to Manual Page" }, { bugReport, "Bug Report" } },
        { { about, "About" } },
    };

    juce::PopupMenu menu;

    for (const auto& section : sections)
    {
        menu.addSeparator(); // JUCE leaves out one that would come first

        for (const auto& [command, text] : section)
            menu.addItem (static_cast<int> (command), text);
    }

    return menu;
}

juce::PopupMenu ZuMainMenuHandler::buildPresetMenu (const PresetList& presets)
{
    juce::PopupMenu menu;

    for (const auto& [folderName, ids] : presets.getSubfolders())
    {
        juce::PopupMenu submenu;
        addPresets (submenu, presets, ids);
        // A folder without presets of its own stays visible but cannot be opened.
        menu.addSubMenu (folderName, submenu, ! ids.isEmpty());
    }

    addPresets (menu, presets, presets.getTopLevelIds());
    return menu;
}

void ZuMainMenuHandler::showMainMenu (juce::Button& target)
{
    show (buildMainMenu(), target, 0.23f, 16);
}

void ZuMainMenuHandler::showPresetMenu (juce::Button& target, const PresetList& presets)
{
    show (buildPresetMenu (presets), target, 0.2f, 8);
}

void ZuMainMenuHandler::show (juce::PopupMenu menu, juce::Button& target, float widthRatio, int maxColumns)
{
    // In an editor of 1030 by 646, a ratio of 0.23 gives a minimum width of 236, and items are 25
    // high.
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (target)
                             .withMinimumWidth (truncated (widthRatio, editor.getWidth()))
                             .withStandardItemHeight (truncated (itemHeightRatio, editor.getHeight()))
                             .withMaximumNumColumns (maxColumns);

    menu.setLookAndFeel (&looks->menuLookAndFeel);
    menu.showMenuAsync (options,
                        [&target, weakReport = std::weak_ptr (reportChoice)] (int id)
                        {
                            // Locking also keeps the function alive while it runs, even if the
                            // choice destroys this handler. The target is touched only after the
                            // lock succeeds, so it must live as long as the handler does.
                            const auto report = weakReport.lock();

                            if (report == nullptr)
                                return;

                            target.setState (juce::Button::buttonNormal); // the menu hid the mouse's leaving

                            // 0 means that the menu was dismissed without a choice.
                            if (id > 0)
                                (*report) (id);
                        });
}
} // namespace marvolen
