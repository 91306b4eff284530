#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace marvolen
{
/** Everything that the editor shows outside its own window, menus apart.

    Each call returns at once. A callback runs later, and only if the user agrees before closeAll is called.
*/
class Dialogs
{
public:
    using FileCallback = std::function<void (const juce::File&)>;

    virtual ~Dialogs() = default;

    /** Warns before it returns a file that exists. */
    virtual void chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                   FileCallback onChosen) = 0;
    virtual void chooseFolder (const juce::String& title, const juce::File& start, FileCallback onChosen) = 0;

    virtual void showMessage (const juce::String& message) = 0;
    virtual void confirm (const juce::String& question, const juce::String& action, std::function<void()> onAgreed) = 0;

    virtual void openInBrowser (const juce::URL& address) = 0;
    virtual void openInFileBrowser (const juce::File& folder) = 0;

    virtual void closeAll() = 0;
};
} // namespace marvolen
