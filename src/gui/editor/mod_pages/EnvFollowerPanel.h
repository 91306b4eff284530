#pragma once

#include "gui/editor/mod_pages/ModPage.h"
#include "gui/lookandfeel/widgets/SignalDisp.h"

namespace marvolen
{
/** The envelope follower's attack, release and gain, beside a trace of its level. */
class EnvFollowerPanel final : public ModPage
{
public:
    EnvFollowerPanel (const ParameterTree& tree, const juce::Value& level, int slotIndex);

    void randomizeOrReset (const juce::String& command) override;
    void resized() override;

private:
    const std::size_t slot;
    Knob attackKnob, releaseKnob, gainKnob;
    EnvF_SignalDisp levelTrace;
};
} // namespace marvolen
