/*
 * Measures the time to open the editor and the CPU it uses while audio plays in real time.
 * benchEditor starts an AudioThread on the processor, takes a CPU share without the editor, opens
 * the window, dispatches messages until the first paint, then takes the share again. The calling
 * thread both measures and dispatches the messages. The audio thread publishes its own CPU time
 * through an atomic, so that it can be subtracted from the process's total.
 */
#include "Bench.h"

#include "common/BareXServer.h"
#include "common/MessageQueue.h"
#include "gui/editor/PluginEditor.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace marvolen::bench
{
namespace
{
constexpr int blockSize = 512;
constexpr double openLimitMs = 300.0;
constexpr double cpuLimitPercent = 5.0;
constexpr double settleSeconds = 1.0;
constexpr double measureSeconds = 10.0;

/** Waits for each message rather than polling, which would count against the editor's CPU. */
void runLoopFor (double seconds)
{
    // The deadline is checked between messages, so a wait for a message can run past it. Callers
    // therefore measure the time that really went by.
    const double end = wallSeconds() + seconds;

    while (wallSeconds() < end)
        tools::dispatchNextMessage (false);
}

/** Plays blocks at the pace of a 48 kHz host, so that the meters and the modulators' displays keep moving. */
class AudioThread
{
public:
    explicit AudioThread (MarvolenAudioProcessor& processor) : thread ([this, &processor] { run (processor); }) {}

    ~AudioThread()
    {
        // The flag must be cleared before the join, or the loop in run() would never end.
        running = false;
        thread.join();
    }

    double cpuSeconds() const { return cpu.load(); }

private:
    void run (MarvolenAudioProcessor& processor)
    {
        Player player (processor, blockSize);
        const double period = blockSize / sampleRate;
        double next = wallSeconds();

        while (running)
        {
            player.play (blockSize);
            // This thread's CPU clock can be read only from within, so the running total is stored
            // after each block for cpuSeconds().
            cpu = threadCpuSeconds();
            // Advances by 512 / 48000 s, about 10.7 ms, from the last due time rather than from
            // now, so a late block shortens the next sleep instead of slowing the pace.
            next += period;
            std::this_thread::sleep_for (std::chrono::duration<double> (std::max (0.0, next - wallSeconds())));
        }
    }

    std::atomic<bool> running { true };
    std::atomic<double> cpu { 0.0 };
    // Must stay the last member: it starts in the constructor and at once uses the two atomics,
    // which are initialised before it.
    std::thread thread;
};

/** The host's window, which notes when it has first been painted with the editor in it. */
class HostWindow final : public juce::Component
{
public:
    // JUCE calls this after the children have painted, so the flag means that the editor has been
    // drawn too.
    void paintOverChildren (juce::Graphics&) override { painted = true; }
    bool painted = false;
};

/** The share of one core taken by every thread but the audio thread, while the loop runs. */
double messageThreadPercent (const AudioThread& audio)
{
    runLoopFor (settleSeconds);
    const double wallStart = wallSeconds(), cpuStart = processCpuSeconds(), audioStart = audio.cpuSeconds();
    runLoopFor (measureSeconds);
    // If the process used 1.0 s over 10 s and the audio thread 0.7 s of that, 0.3 s is left, or
    // 3%.
    const double others = (processCpuSeconds() - cpuStart) - (audio.cpuSeconds() - audioStart);
    return 100.0 * others / (wallSeconds() - wallStart);
}
} // namespace

void benchEditor (Report& report)
{
    report.heading ("The editor, at its default size, while 48 kHz audio plays through in real time",
                    "opening: from creating the editor until its window is first painted, time on the wall; CPU: "
                    "all threads but the audio thread, over "
                        + juce::String (measureSeconds, 0).toStdString()
                        + " s; the X server's own work is not counted");

    if (! tools::standInForWindowManager())
        throw std::runtime_error ("the editor's figures need an X display");

    MarvolenAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    // Declared after the processor, so that it is joined before the processor is destroyed.
    AudioThread audio (processor);

    const double withoutEditor = messageThreadPercent (audio);

    HostWindow window;
    const double start = wallSeconds();
    auto editor = std::make_unique<MarvolenAudioProcessorEditor> (processor);
    window.setSize (editor->getWidth(), editor->getHeight());
    window.addAndMakeVisible (*editor);
    window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    window.setVisible (true);

    // Gives up after 10 s without a paint. The figure is then at least 10000 ms and counts as a
    // missed limit.
    while (! window.painted && wallSeconds() < start + 10.0)
        tools::dispatchNextMessage (false);

    const double openMs = (wallSeconds() - start) * 1.0e3;
    const auto size = std::to_string (editor->getWidth()) + " x " + std::to_string (editor->getHeight());
    report.add ({ "open, until first painted", "", openMs, "ms", openLimitMs, size });

    const double withEditor = messageThreadPercent (audio);
    report.add ({ "CPU with the editor", "", withEditor, "%", cpuLimitPercent });
    report.add ({ "CPU without the editor", "", withoutEditor, "%", std::nullopt, "the processor's own timers" });

    window.removeChildComponent (editor.get());
    editor.reset();
}
} // namespace marvolen::bench
