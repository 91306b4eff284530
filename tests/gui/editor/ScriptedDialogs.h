#pragma once

#include "gui/editor/Dialogs.h"

namespace marvolen::test
{
/** Opens nothing. It records what the editor asks for, and lets the test answer as the user would. */
class ScriptedDialogs final : public Dialogs
{
public:
    void chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String&,
                           FileCallback onChosen) override
    {
        chooseFolder (title, start, std::move (onChosen));
    }

    void chooseFolder (const juce::String& title, const juce::File& start, FileCallback onChosen) override
    {
        chooserTitle = title;
        chooserStart = start;
        pendingChoice = std::move (onChosen);
    }

    void showMessage (const juce::String& message) override { messages.add (message); }

    void confirm (const juce::String&, const juce::String&, std::function<void()> onAgreed) override
    {
        pendingQuestion = std::move (onAgreed);
    }

    void openInBrowser (const juce::URL& address) override { opened.add (address.toString (true)); }
    void openInFileBrowser (const juce::File& folder) override { opened.add (folder.getFullPathName()); }

    /** Also stands for the user's cancelling. */
    void closeAll() override
    {
        pendingChoice = nullptr;
        pendingQuestion = nullptr;
    }

    bool isChoosing() const { return pendingChoice != nullptr; }
    bool isAsking() const { return pendingQuestion != nullptr; }

    /** These throw, and so fail the test, if nothing was asked. */
    void choose (const juce::File& file) { std::exchange (pendingChoice, nullptr) (file); }
    void agree() { std::exchange (pendingQuestion, nullptr)(); }

    juce::String chooserTitle;
    juce::File chooserStart;
    juce::StringArray messages, opened;

private:
    FileCallback pendingChoice;
    std::function<void()> pendingQuestion;
};
} // namespace marvolen::test
