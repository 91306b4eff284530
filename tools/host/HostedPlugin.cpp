/*
 * Loads a VST 2 binary, opens one effect from it and drives it through its dispatcher. The effect
 * carries a pointer back to its HostedPlugin, through which answer() finds the transport and the
 * resize callback when the plug-in calls the host. resume() has to precede process(), which moves
 * the transport on after a block.
 */
#include "HostedPlugin.h"

#include "Failure.h"

namespace marvolen::host
{
HostedPlugin::HostedPlugin (const juce::File& binary, const juce::String& entryPoint)
{
    const auto name = binary.getFullPathName();

    if (! library.open (name))
        fail (binary.existsAsFile() ? name + " is not a library for this platform" : "cannot open " + name);

    const auto enter = reinterpret_cast<AEffect* (*)(audioMasterCallback)> (library.getFunction (entryPoint));

    if (enter == nullptr)
        fail (name + " does not export " + entryPoint);

    // The plug-in may call answer() before this returns, when there is no host pointer yet.
    effect = enter (answer);

    if (effect == nullptr || effect->magic != static_cast<int> (juce::ByteOrder::bigEndianInt ("VstP")))
        fail (name + " is not a VST 2 plug-in");

    effect->forTheHost[0] = this;
    dispatch (effOpen);
}

HostedPlugin::~HostedPlugin()
{
    // Processing is switched off before the effect closes, and the library member is unloaded only
    // after this body.
    dispatch (effMainsChanged, 0, 0);
    dispatch (effClose);
}

VstIntPtr HostedPlugin::dispatch (int opcode, int index, VstIntPtr value, void* data, float option)
{
    return effect->dispatcher (effect, opcode, index, value, data, option);
}

juce::String HostedPlugin::askForText (int opcode, int index)
{
    char text[256] {};
    dispatch (opcode, index, 0, text);
    return juce::String::fromUTF8 (text);
}

juce::MemoryBlock HostedPlugin::getChunk()
{
    void* data = nullptr;
    // The plug-in hands out a pointer to its own memory; the returned block is a copy.
    const auto size = dispatch (effGetChunk, 0, 0, &data);
    return { data, static_cast<std::size_t> (size) };
}

void HostedPlugin::setChunk (juce::MemoryBlock chunk)
{
    dispatch (effSetChunk, 0, static_cast<VstIntPtr> (chunk.getSize()), chunk.getData());
}

void HostedPlugin::resume (double sampleRate, int blockSize, double tempo)
{
    // Set before the calls below, during which the plug-in may already ask for the time.
    transport = {};
    transport.sampleRate = sampleRate;
    transport.tempo = tempo;
    transport.timeSigNumerator = transport.timeSigDenominator = 4;
    transport.flags = kVstTransportPlaying | kVstTempoValid | kVstPpqPosValid | kVstTimeSigValid;

    dispatch (effSetSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
    dispatch (effSetBlockSize, 0, blockSize);
    dispatch (effMainsChanged, 0, 1);
}

void HostedPlugin::process (juce::AudioBuffer<float>& samples, int start, int length)
{
    // The same pointers serve as input and output, so the buffer needs two channels and is
    // overwritten.
    float* channels[] = { samples.getWritePointer (0, start), samples.getWritePointer (1, start) };
    effect->processReplacing (effect, channels, channels, length);

    transport.samplePos += length;
    // At 48000 Hz and 120 BPM, 24000 samples are 0.5 s, hence 1 quarter note.
    transport.ppqPos = transport.samplePos / transport.sampleRate * transport.tempo / 60.0;
}

ERect HostedPlugin::getEditorBounds()
{
    ERect* bounds = nullptr;
    dispatch (effEditGetRect, 0, 0, &bounds);

    if (bounds == nullptr)
        fail ("the plug-in has no editor");

    return *bounds;
}

VstIntPtr HostedPlugin::answer (AEffect* effect, int opcode, int index, VstIntPtr value, void* data, float)
{
    // Needs no instance, so it works even while the entry function still runs.
    if (opcode == audioMasterVersion)
        return kVstVersion;

    auto* self = effect != nullptr ? static_cast<HostedPlugin*> (effect->forTheHost[0]) : nullptr;

    if (self == nullptr)
        return 0;

    if (opcode == audioMasterGetTime)
        return reinterpret_cast<VstIntPtr> (&self->transport);

    if (opcode == audioMasterCanDo)
        return std::string_view (static_cast<const char*> (data)) == "sizeWindow";

    if (opcode == audioMasterSizeWindow && self->onResize != nullptr)
    {
        self->onResize (index, static_cast<int> (value));
        return 1;
    }

    return 0;
}
} // namespace marvolen::host
