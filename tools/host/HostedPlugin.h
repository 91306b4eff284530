#pragma once

#include "Vst2.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace marvolen::host
{
/** One instance of a VST 2.4 binary, open for as long as this lives, under a transport that runs from bar 1. */
class HostedPlugin
{
public:
    /** Fails if the file is no such binary. */
    HostedPlugin (const juce::File& binary, const juce::String& entryPoint);
    ~HostedPlugin();

    const AEffect& getEffect() const { return *effect; }
    VstIntPtr dispatch (int opcode, int index = 0, VstIntPtr value = 0, void* data = nullptr, float option = 0.0f);
    juce::String askForText (int opcode, int index = 0);

    float getParameter (int index) { return effect->getParameter (effect, index); }
    void setParameter (int index, float value) { effect->setParameter (effect, index, value); }

    juce::MemoryBlock getChunk();
    void setChunk (juce::MemoryBlock chunk);

    void resume (double sampleRate, int blockSize, double tempo);
    void process (juce::AudioBuffer<float>& samples, int start, int length);

    /** Fails if the plug-in has no editor. */
    ERect getEditorBounds();

    /** Asked to resize the editor's window. */
    std::function<void (int width, int height)> onResize;

private:
    static VstIntPtr answer (AEffect*, int opcode, int index, VstIntPtr value, void* data, float option);

    juce::DynamicLibrary library;
    AEffect* effect = nullptr;
    VstTimeInfo transport {};
};
} // namespace marvolen::host
