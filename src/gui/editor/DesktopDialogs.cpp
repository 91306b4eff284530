/*
 * Opens file choosers and alerts that answer later through callbacks. Both choosing methods end in
 * launchChooser, while showMessage and confirm end in showAlert. Each of those two keeps its
 * window in one member, so a new window replaces the one before it. closeAll empties both members,
 * and an answer still on its way is then dropped.
 */
#include "gui/editor/DesktopDialogs.h"

namespace marvolen
{
using Browser = juce::FileBrowserComponent;

void DesktopDialogs::chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                       FileCallback onChosen)
{
    launchChooser (std::make_unique<juce::FileChooser> (title, start, pattern),
                   Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting, std::move (onChosen));
}

void DesktopDialogs::chooseFolder (const juce::String& title, const juce::File& start, FileCallback onChosen)
{
    launchChooser (std::make_unique<juce::FileChooser> (title, start),
                   Browser::openMode | Browser::canSelectDirectories, std::move (onChosen));
}

void DesktopDialogs::launchChooser (std::unique_ptr<juce::FileChooser> newChooser, int flags, FileCallback onChosen)
{
    // A chooser that is still open is destroyed here, and its callback with it.
    chooser = std::move (newChooser);
    chooser->launchAsync (flags,
                          [this, onChosen = std::move (onChosen)] (const juce::FileChooser& finished)
                          {
                              const auto file = finished.getResult();
                              // The file is copied out first because finished is this very
                              // chooser. Resetting before onChosen runs lets that callback open
                              // another chooser, which a later reset would destroy.
                              chooser.reset();

                              if (file != juce::File())
                                  onChosen (file);
                          });
}

void DesktopDialogs::showMessage (const juce::String& message)
{
    showAlert (message, { "OK" }, nullptr);
}

void DesktopDialogs::confirm (const juce::String& question, const juce::String& action, std::function<void()> onAgreed)
{
    showAlert (question, { action, "Cancel" }, std::move (onAgreed));
}

void DesktopDialogs::showAlert (const juce::String& message, const juce::StringArray& buttons,
                                std::function<void()> onAgreed)
{
    // For a single button, buttons[1] is an empty string, which StringArray returns for an index
    // out of range.
    alert.reset (owner.getLookAndFeel().createAlertWindow ({}, message, buttons[0], buttons[1], {},
                                                           juce::MessageBoxIconType::NoIcon, buttons.size(), &owner));

    // JUCE also reports the end of a window that has been deleted, by when this object may be gone.
    const auto onClosed = [this, window = juce::Component::SafePointer (alert.get()), onAgreed] (int result)
    {
        if (window == nullptr)
            return;

        alert.reset();

        // In JUCE's numbering a lone button gives 0. Of two, the first gives 1 and the second 0,
        // so only the action button counts as agreement.
        if (result != 0 && onAgreed != nullptr)
            onAgreed();
    };

    alert->enterModalState (true, juce::ModalCallbackFunction::create (onClosed));
}

void DesktopDialogs::closeAll()
{
    // Where the system has no chooser, JUCE's own may have put an alert on top of itself that nobody owns.
    if (chooser != nullptr)
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();

    chooser.reset();
    // The alert's callback may still come, but finds its SafePointer null and stops.
    alert.reset();
}
} // namespace marvolen
