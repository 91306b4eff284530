/*
 * Gives JUCE's wrapper a new processor, which the caller then owns.
 */
#include "core/PluginProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new marvolen::MarvolenAudioProcessor();
}
