/*
 * Holds the parsed command line: defaults stand where nothing was given, and an empty optional
 * leaves the choice to the code that reads it.
 */
#pragma once

#include "params/ParamId.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace marvolen::host
{
/** The command line. */
struct Options
{
    /** Fails on anything that it does not understand. */
    static Options parse (const juce::StringArray& arguments);
    static const char* const helpText;

    juce::String command;
    // The operands in their order: the plug-in first, except for demo, whose only file is the
    // output.
    std::vector<juce::File> files;

    juce::String entryPoint = "VSTPluginMain";
    std::optional<juce::File> preset, chunk, saveChunk;
    std::vector<std::pair<ParamId, float>> parameters;
    std::optional<double> sampleRate;
    int blockSize = 512;
    double tempo = 120.0;
    double tailSeconds = 3.0;
    std::optional<double> editorSeconds;
    double runOnSeconds = 0.0;
};
} // namespace marvolen::host
