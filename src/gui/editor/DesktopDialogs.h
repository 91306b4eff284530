/*
 * Implements the Dialogs interface with JUCE's own windows, holding at most one chooser and one
 * alert at a time.
 */
#pragma once

#include "gui/editor/Dialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace marvolen
{
/** The system's choosers and browsers, and alert windows in the owner's look. It owns the windows that it opens. */
class DesktopDialogs final : public Dialogs
{
public:
    // Only stores the reference, so an owner may pass itself while it is still being constructed.
    // It must outlive this object.
    explicit DesktopDialogs (juce::Component& ownerToUse) : owner (ownerToUse) {}

    void chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern,
                           FileCallback onChosen) override;
    void chooseFolder (const juce::String& title, const juce::File& start, FileCallback onChosen) override;

    void showMessage (const juce::String& message) override;
    void confirm (const juce::String& question, const juce::String& action, std::function<void()> onAgreed) override;

    void openInBrowser (const juce::URL& address) override { address.launchInDefaultBrowser(); }
    void openInFileBrowser (const juce::File& folder) override { folder.startAsProcess(); }

    void closeAll() override;

private:
    // Takes over the chooser and keeps it until the user answers, closeAll is called or another
    // chooser replaces it.
    void launchChooser (std::unique_ptr<juce::FileChooser> newChooser, int flags, FileCallback onChosen);
    void showAlert (const juce::String& message, const juce::StringArray& buttons, std::function<void()> onAgreed);

    juce::Component& owner;
    // Null unless a chooser is open; closeAll relies on this.
    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<juce::AlertWindow> alert;
};
} // namespace marvolen
