/*
 * Looks up, reads, edits and watches parameters by ParamId, with parameterOf as the common way in.
 */
#include "gui/lookandfeel/controls/ParameterWatcher.h"

namespace marvolen
{
// The ID must belong to a parameter of the tree, since the result is dereferenced.
juce::RangedAudioParameter& parameterOf (const ParameterTree& tree, ParamId id)
{
    const auto text = ParamTable::getId (id);
    return *tree.getParameter (juce::String (text.data(), text.size()));
}

float plainValueOf (const ParameterTree& tree, ParamId id)
{
    const auto& parameter = parameterOf (tree, id);
    return parameter.convertFrom0to1 (parameter.getValue());
}

int choiceOf (const ParameterTree& tree, ParamId id)
{
    return juce::roundToInt (plainValueOf (tree, id));
}

bool isSwitchedOn (const ParameterTree& tree, ParamId id)
{
    return plainValueOf (tree, id) >= 0.5f;
}

void editParameter (const ParameterTree& tree, ParamId id, float plainValue)
{
    // The temporary attachment only wraps the edit in a gesture and needs no callback.
    juce::ParameterAttachment (parameterOf (tree, id), nullptr).setValueAsCompleteGesture (plainValue);
}

ParameterWatcher::ParameterWatcher (const ParameterTree& tree, std::initializer_list<ParamId> ids,
                                    std::function<void()> onChange)
{
    // Attachments can be neither copied nor moved; a deque grows at its end without relocating
    // them.
    for (const auto id : ids)
        attachments.emplace_back (parameterOf (tree, id), [onChange] (float) { onChange(); });

    onChange();
}
} // namespace marvolen
