/*
 * Runs one command of the host, from the arguments to the exit code. run() loads the plug-in,
 * applies preset, chunk and parameters in that order, then prints, renders or shows the editor,
 * and saves the state last. Functions report failure by throwing through fail(); main() turns that
 * into one line on the error stream and exit code 1. For the editor, a second thread feeds audio
 * while the calling one handles window events and the plug-in's idle calls.
 */
#include "AudioFiles.h"
#include "EditorWindow.h"
#include "Failure.h"
#include "HostedPlugin.h"
#include "Options.h"

#include "core/SafeXml.h"
#include "core/StateFormat.h"

#include <iostream>
#include <thread>

namespace marvolen::host
{
namespace
{
constexpr double usualSampleRate = 48000.0;

/** A folder that does not exist is more likely a mistake in the path than a wish for a new one. */
void save (const juce::File& file, const juce::MemoryBlock& bytes)
{
    if (const auto written = replaceFile (file, { bytes.begin(), bytes.getSize() }, MissingFolders::refuse);
        written.failed())
        fail ("cannot write " + file.getFullPathName() + ": " + written.getErrorMessage());
}

// A plug-in ignores a state that it cannot read, and has no way to say so; so the host looks first.
juce::MemoryBlock readChunk (const juce::File& file)
{
    juce::MemoryBlock chunk;

    if (! file.loadFileAsData (chunk))
        fail ("cannot open " + file.getFullPathName());

    if (! isState (decodeChunk (chunk.getData(), static_cast<int> (chunk.getSize())).get()))
        fail (file.getFullPathName() + " is not a Marvolen state chunk");

    return chunk;
}

juce::MemoryBlock readPresetAsChunk (const juce::File& file)
{
    if (! file.existsAsFile())
        fail ("cannot open " + file.getFullPathName());

    const auto state = readXmlFile (file);

    if (! isState (state.get()))
        fail (file.getFullPathName() + " is not a Marvolen preset");

    return encodeChunk (*state);
}

void printInfo (HostedPlugin& plugin)
{
    const auto& effect = plugin.getEffect();
    // The ID holds its first character in the highest byte. On a little-endian machine 0x41424344
    // would print as DCBA; swapped, it prints as ABCD.
    const auto uniqueId = juce::ByteOrder::swap (static_cast<juce::uint32> (effect.uniqueID));

    std::cout << "unique ID: " << std::string_view (reinterpret_cast<const char*> (&uniqueId), sizeof uniqueId)
              << "\nvendor: " << plugin.askForText (effGetVendorString)
              << "\nproduct: " << plugin.askForText (effGetProductString)
              << "\neffect: " << plugin.askForText (effGetEffectName) << "\nversion: 0x"
              << juce::String::toHexString (effect.version) << "\ncategory: " << plugin.dispatch (effGetPlugCategory)
              << "\nflags: 0x" << juce::String::toHexString (effect.flags) << "\ninputs: " << effect.numInputs
              << "\noutputs: " << effect.numOutputs << "\nprograms: " << effect.numPrograms
              << "\nparameters: " << effect.numParams << '\n';

    for (int index = 0; index < std::min (effect.numParams, numParameters); ++index)
        std::cout << index << '\t' << ParamTable::getId (ParamId { index }) << '\t'
                  << plugin.askForText (effGetParamName, index) << '\t' << juce::String (plugin.getParameter (index), 6)
                  << '\n';
}

Recording render (HostedPlugin& plugin, const Options& options)
{
    const auto input = readWav (options.files[1]);
    auto audio = resample (input, options.sampleRate.value_or (input.sampleRate));

    // One second at 48000 Hz with a tail of 3 s gives 48000 + 144000 = 192000 samples. setSize()
    // then keeps the sound and clears the added part.
    const int length = audio.samples.getNumSamples() + juce::roundToInt (options.tailSeconds * audio.sampleRate);
    audio.samples.setSize (2, length, true, true);
    plugin.resume (audio.sampleRate, options.blockSize, options.tempo);

    // The last block may be shorter: 1000 samples in blocks of 512 go as 512 and 488.
    for (int start = 0; start < length; start += options.blockSize)
        plugin.process (audio.samples, start, std::min (options.blockSize, length - start));

    return audio;
}

/** Loops the demo signal at the pace of a sound card, so that the editor's displays have something to show. */
void playDemo (std::stop_token stop, HostedPlugin& plugin, double sampleRate, int blockSize)
{
    auto demo = makeDemoSignal (sampleRate);
    // Reads the demo buffer without copying it, so demo has to outlive the source; the last
    // argument makes it loop.
    juce::MemoryAudioSource source (demo.samples, false, true);
    juce::AudioBuffer<float> block (2, blockSize);

    for (double due = juce::Time::getMillisecondCounterHiRes(); ! stop.stop_requested();)
    {
        source.getNextAudioBlock (juce::AudioSourceChannelInfo (block));
        plugin.process (block, 0, blockSize);

        // Counting on from the due time, not from the present, keeps delays from adding up: 512
        // samples at 48000 Hz are 10.67 ms, and after a late block the next sleep is shorter, down
        // to 0.
        due += 1000.0 * blockSize / sampleRate;
        juce::Thread::sleep (std::max (0, juce::roundToInt (due - juce::Time::getMillisecondCounterHiRes())));
    }
}

void showEditor (HostedPlugin& plugin, EditorWindow& window, const Options& options)
{
    constexpr int idleIntervalMs = 10;
    const double sampleRate = options.sampleRate.value_or (usualSampleRate);

    plugin.resume (sampleRate, options.blockSize, options.tempo);
    // Leaving this function, also through fail(), requests a stop and joins the thread, so that it
    // cannot outlive the plug-in. resume() has to come first, as the thread starts processing at
    // once.
    const std::jthread audioThread (playDemo, std::ref (plugin), sampleRate, options.blockSize);

    const auto bounds = plugin.getEditorBounds();
    window.show (bounds.right - bounds.left, bounds.bottom - bounds.top);
    // Set before the editor opens, in case the plug-in asks for another size while opening.
    plugin.onResize = [&] (int width, int height) { window.show (width, height); };
    plugin.dispatch (effEditOpen, 0, 0, window.getHandle());
    std::cout << "editor open: " << bounds.right - bounds.left << " x " << bounds.bottom - bounds.top << std::endl;

    // Without --seconds the end is infinite, and only closing the window ends the loop.
    const double end = juce::Time::getMillisecondCounterHiRes() + 1000.0 * options.editorSeconds.value_or (INFINITY);

    while (window.handleEvents() && juce::Time::getMillisecondCounterHiRes() < end)
    {
        plugin.dispatch (effEditIdle);
        juce::Thread::sleep (idleIntervalMs);
    }

    plugin.dispatch (effEditClose);
    plugin.onResize = nullptr;
}

void run (const Options& options)
{
    if (options.command == "demo")
        return save (options.files[0], encodeWav (makeDemoSignal (options.sampleRate.value_or (usualSampleRate))));

    // The window comes first: it prepares the display, which the plug-in looks at as soon as it is loaded.
    const auto window = options.command == "editor" ? EditorWindow::create ("Marvolen") : nullptr;
    // Declared after the window and so destroyed before it, while the display is still open.
    HostedPlugin plugin (options.files[0], options.entryPoint);

    if (options.preset)
        plugin.setChunk (readPresetAsChunk (*options.preset));

    // A chunk given along with a preset is loaded after it; single parameters follow both.
    if (options.chunk)
        plugin.setChunk (readChunk (*options.chunk));

    for (const auto& [id, value] : options.parameters)
        plugin.setParameter (indexOf (id), value);

    if (options.command == "info")
        printInfo (plugin);
    else if (options.command == "render")
        save (options.files[2], encodeWav (render (plugin, options)));
    else
        showEditor (plugin, *window, options);

    // Comes after the command, so that it holds what rendering or the editor changed.
    if (options.saveChunk)
        save (*options.saveChunk, plugin.getChunk());
}
} // namespace
} // namespace marvolen::host

int main (int argc, char** argv)
{
    using namespace marvolen::host;

    try
    {
        juce::StringArray arguments;

        for (int i = 1; i < argc; ++i)
            arguments.add (juce::String::fromUTF8 (argv[i]));

        // Looked for before parsing, so that it works with no command or a wrong one.
        if (arguments.contains ("--help"))
            std::cout << Options::helpText;
        else
            run (Options::parse (arguments));

        return 0;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "marvolen-host: " << failure.what() << '\n';
        return 1;
    }
}
