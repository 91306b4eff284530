#include "gui/editor/PluginEditor.h"

// The processor that JUCE's wrapper makes, once for each instance that a host creates.

namespace marvolen
{
namespace
{
/** The one place where the processor meets its editor. The host owns what createEditor returns. */
class ProcessorWithEditor final : public MarvolenAudioProcessor
{
    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override { return new MarvolenAudioProcessorEditor (*this); }
};
} // namespace
} // namespace marvolen

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new marvolen::ProcessorWithEditor();
}
