#pragma once

#include "params/ParamId.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <deque>

namespace marvolen
{
using ParameterTree = juce::AudioProcessorValueTreeState;

juce::RangedAudioParameter& parameterOf (const ParameterTree& tree, ParamId id);

/** The current value on the parameter's own range. */
float plainValueOf (const ParameterTree& tree, ParamId id);
int choiceOf (const ParameterTree& tree, ParamId id);
bool isSwitchedOn (const ParameterTree& tree, ParamId id);

/** An edit by the user. Edits made in one go follow each other without a pause, and so form one undo step. */
void editParameter (const ParameterTree& tree, ParamId id, float plainValue);

/** Keeps something that derives from parameters up to date, whichever thread changes them.

    Calls back on the message thread, and once from the constructor: declare it after all that the callback uses.
*/
class ParameterWatcher
{
public:
    ParameterWatcher (const ParameterTree& tree, std::initializer_list<ParamId> ids, std::function<void()> onChange);

private:
    std::deque<juce::ParameterAttachment> attachments;
};
} // namespace marvolen
