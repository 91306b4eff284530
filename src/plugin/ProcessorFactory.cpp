#include "EditorClosing.h"

#include "gui/editor/PluginEditor.h"

// The processor that JUCE's wrapper makes, once for each instance that a host creates.

namespace marvolen
{
namespace
{
/** The one place where the processor meets its editor. The host owns what createEditor returns. */
class ProcessorWithEditor final : public MarvolenAudioProcessor, public juce::VSTCallbackHandler
{
    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override { return new MarvolenAudioProcessorEditor (*this); }

    juce::pointer_sized_int handleVstManufacturerSpecific (juce::int32 index, juce::pointer_sized_int value, void*,
                                                           float) override
    {
        if (index != editorClosing::index || value != editorClosing::value)
            return 0;

        // The host closes its editors on the thread that JUCE takes as its message thread. From any other, the
        // editor is not ours to touch.
        if (! juce::MessageManager::existsAndIsCurrentThread())
            return 0;

        if (auto* editor = dynamic_cast<MarvolenAudioProcessorEditor*> (getActiveEditor()))
            editor->closeDialogs();

        return 1;
    }
};
} // namespace
} // namespace marvolen

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new marvolen::ProcessorWithEditor();
}
