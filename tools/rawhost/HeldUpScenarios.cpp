// Hosts that hold a block up while they change the plug-in: a host lock that the time answer takes, a real-time host
// thread on the audio thread's core, a close from within a block, changes within changes. Each ends itself after a
// deadline, so that a hang shows in seconds.

#include "AudioThread.h"
#include "Deadline.h"
#include "Echo.h"
#include "Failure.h"
#include "Scenario.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

namespace marvolen::rawhost
{
namespace
{

constexpr int realTimeBlock = 64;
constexpr double otherRate = 44100.0;

/** The echo of a click at `sampleRate`, without feedback, once the delay time and what was played before have
    settled: a plug-in at another rate has it as many seconds late, and so as many samples off. */
long settledEcho (Instance& plugin, double sampleRate)
{
    setNamedParameter (plugin, "Delay FB=0");
    const auto settling = static_cast<std::size_t> (2 * sampleRate);
    Audio silence { std::vector<float> (settling), std::vector<float> (settling) };
    plugin.processAll (silence, 0, realTimeBlock);
    return echoDelay (plugin, sampleRate, static_cast<long> (sampleRate / 2));
}

/** The settled echo against a fresh instance's at this rate, which the glides may leave a few samples apart: the
    other rate would put it 8 % off. */
std::string echoAgainstFresh (Instance& plugin, const Library& library, double sampleRate)
{
    const auto echo = settledEcho (plugin, sampleRate);
    Instance fresh (library);
    fresh.resume (sampleRate, realTimeBlock);
    const auto expected = settledEcho (fresh, sampleRate);
    const bool same = echo != 0 && std::labs (echo - expected) <= expected / 200;
    return "echo at " + std::to_string (static_cast<int> (sampleRate)) + " Hz: " + std::to_string (echo)
           + " samples, fresh: " + std::to_string (expected) + (same ? ", as fresh" : ", not as fresh");
}

/** A host's audio thread that processes a block of noise every 64 samples' time at 48 kHz, as a sound card asks for
    them. `hostSuspended` says that the host has suspended the plug-in and not yet asked to resume it: a block that
    runs wholly meanwhile must come out silent. */
class RealTimeAudio
{
public:
    explicit RealTimeAudio (Instance& instance) : plugin (instance), thread ([this] { run(); }) {}

    ~RealTimeAudio() { stop(); }

    void stop()
    {
        ending = true;
        if (thread.joinable())
            thread.join();
    }

    std::atomic<bool> hostSuspended { false };

    std::string report() const
    {
        return "blocks: " + std::to_string (processed) + ", sounding while suspended: "
               + std::to_string (soundedWhileSuspended) + ", samples not finite: " + std::to_string (notFinite);
    }

private:
    void run()
    {
        Audio block { std::vector<float> (realTimeBlock), std::vector<float> (realTimeBlock) };
        std::uint32_t seed = 1;
        const auto period = std::chrono::nanoseconds (static_cast<long long> (1e9 * realTimeBlock / usualRate));

        for (auto next = std::chrono::steady_clock::now(); ! ending; next += period)
        {
            fillWithNoise (block, seed);
            const bool suspendedBefore = hostSuspended;
            plugin.process (block, 0, realTimeBlock);

            if (suspendedBefore && hostSuspended && countSounding (block) != 0)
                ++soundedWhileSuspended;

            notFinite += countNotFinite (block);
            ++processed;
            std::this_thread::sleep_until (next);
        }
    }

    Instance& plugin;
    std::atomic<bool> ending { false };
    std::atomic<std::size_t> processed { 0 }, soundedWhileSuspended { 0 }, notFinite { 0 };
    std::thread thread;
};

/** A change as a host asks for it: a suspend, a resume, a rate (48 and 44.1 kHz in turn) or a block size (32 and 128
    in turn, beside the 64 processed). */
enum class Change
{
    suspend,
    resume,
    rate,
    blockSize
};

Change changeNamed (const std::string& name)
{
    const std::pair<const char*, Change> names[] = { { "suspend", Change::suspend },
                                                     { "resume", Change::resume },
                                                     { "rate", Change::rate },
                                                     { "block-size", Change::blockSize } };

    for (const auto& [known, change] : names)
        if (name == known)
            return change;

    fail ("no change is named " + name);
}

/** The host's side of a race: the changes that it asks for, and the rate it asked for last. */
struct HostThread
{
    Instance& plugin;
    RealTimeAudio& audio;
    double sampleRate = usualRate;
    int rates = 0, blockSizes = 0;

    void make (Change change)
    {
        switch (change)
        {
            case Change::suspend:
                plugin.suspend();
                audio.hostSuspended = true;
                break;
            case Change::resume:
                // Said before the resume, so that no block that runs after it counts as suspended.
                audio.hostSuspended = false;
                plugin.dispatch (opcode::mainsChanged, 0, 1);
                break;
            case Change::rate:
                sampleRate = ++rates % 2 != 0 ? otherRate : usualRate;
                // Straight to the plug-in: the transport that the audio thread reads stays as it is.
                plugin.dispatch (opcode::setSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
                break;
            case Change::blockSize: plugin.dispatch (opcode::setBlockSize, 0, ++blockSizes % 2 != 0 ? 128 : 32); break;
        }
    }

    /** Resumes where the last change left the plug-in suspended. */
    void resumeIfSuspended()
    {
        if (audio.hostSuspended)
            make (Change::resume);
    }
};

/** Plays noise in real time on one thread, and its time answer takes the host's lock. This thread takes the same
    lock, does the given milliseconds of work under it, and asks for the named change (or, for "random", one of them
    at random) while it still holds it, as many times as asked, with a pause of up to a millisecond between. After
    each suspend it resumes, outside the lock; a resume comes while resumed, as hosts resume to start afresh. Says how
   the audio went, then the echo of a click at the rate it set last, against a fresh instance's. */
void heldUp (const std::string& path, const std::string& changeName, int rounds, int workMilliseconds)
{
    const Deadline deadline (30);
    const Library library (path);
    const bool random = changeName == "random";
    const auto named = random ? Change::suspend : changeNamed (changeName);
    const auto work = std::chrono::milliseconds (workMilliseconds);
    // Before the instance, which a change carried out late may still call into as it goes.
    std::mutex hostLock;
    Instance plugin (library);
    plugin.whenCalled = [&] (std::int32_t code)
    {
        if (code == hostOpcode::getTime)
        {
            const std::scoped_lock lock (hostLock);
        }
    };
    plugin.resume (usualRate, realTimeBlock);

    RealTimeAudio audio (plugin);
    HostThread host { plugin, audio };
    std::mt19937 generator (23);
    std::uniform_int_distribution<int> kinds (0, 3), pauses (0, 1000);

    for (int round = 0; round < rounds; ++round)
    {
        const auto change = random ? static_cast<Change> (kinds (generator)) : named;

        {
            const std::scoped_lock lock (hostLock);
            std::this_thread::sleep_for (work);
            host.make (change);
        }

        std::this_thread::sleep_for (std::chrono::microseconds (pauses (generator)));
        host.resumeIfSuspended();
    }

    audio.stop();

    // The last change may still wait for the end of the block that held it up, and blocks are silent until it is
    // carried out: a host that plays in real time loses a block or two, where the echo below is played far faster.
    Audio block { std::vector<float> (realTimeBlock), std::vector<float> (realTimeBlock) };

    for (std::uint32_t seed = 1;; std::this_thread::sleep_for (std::chrono::milliseconds (1)))
    {
        fillWithNoise (block, seed);
        plugin.process (block, 0, realTimeBlock);

        if (countSounding (block) != 0)
            break;
    }
    std::cout << "changes: " << rounds << ", " << audio.report() << '\n';
    std::cout << echoAgainstFresh (plugin, library, host.sampleRate) << std::endl;
}

/** Pins the process to one processor; false when the system refuses. */
bool pinToOneProcessor()
{
#ifdef _WIN32
    return SetProcessAffinityMask (GetCurrentProcess(), 1) != 0;
#else
    cpu_set_t allowed;
    CPU_ZERO (&allowed);

    if (sched_getaffinity (0, sizeof allowed, &allowed) != 0)
        return false;

    // The last that the process may use, the one least likely to be the first of another's.
    int processor = CPU_SETSIZE - 1;
    while (processor > 0 && ! CPU_ISSET (processor, &allowed))
        --processor;

    cpu_set_t one;
    CPU_ZERO (&one);
    CPU_SET (processor, &one);
    return sched_setaffinity (0, sizeof one, &one) == 0;
#endif
}

/** Gives the calling thread real-time priority; false when the system refuses. */
bool takeRealTimePriority()
{
#ifdef _WIN32
    return SetThreadPriority (GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL) != 0;
#else
    sched_param priority {};
    priority.sched_priority = sched_get_priority_min (SCHED_FIFO) + 10;
    return pthread_setschedparam (pthread_self(), SCHED_FIFO, &priority) == 0;
#endif
}

/** The process on one processor: blocks of noise without pause on an ordinary thread, while this one, at real-time
    priority, resets (suspends and resumes) as many times as asked, each after a short sleep that lets a block
    start. Says so and asks for nothing when the system refuses either. */
void realTimeReset (const std::string& path, int rounds)
{
    const Deadline deadline (10);
    const Library library (path);

    if (! pinToOneProcessor())
        return void (std::cout << "skipped: the system refuses to pin the process to one processor\n");

    Instance plugin (library);
    plugin.resume (usualRate, realTimeBlock);
    AudioThread audio (plugin, realTimeBlock, true);
    audio.letRun (1);

    // The audio thread was made before, and stays ordinary.
    if (! takeRealTimePriority())
    {
        audio.stop();
        return void (std::cout << "skipped: the system refuses real-time priority\n");
    }

    const auto start = std::chrono::steady_clock::now();

    for (int round = 0; round < rounds; ++round)
    {
        std::this_thread::sleep_for (std::chrono::microseconds (200));
        plugin.suspend();
        plugin.dispatch (opcode::mainsChanged, 0, 1);
    }

    const auto took = std::chrono::steady_clock::now() - start;
    audio.stop();
    std::cout << "resets: " << rounds << ", blocks: " << audio.blocks()
              << ", samples not finite: " << audio.samplesNotFinite()
              << ", per reset: " << std::chrono::duration_cast<std::chrono::microseconds> (took).count() / rounds
              << " us on average\n";
}

/** Processes blocks of noise, and closes the plug-in from its time answer in the fifth. Says whether that block
    returned, and what the dispatcher kept from before answers after it. */
void closeInBlock (const std::string& path)
{
    const Deadline deadline (30);
    const Library library (path);
    Instance plugin (library);
    plugin.resume (usualRate, realTimeBlock);
    auto& effect = *plugin;
    const auto kept = effect.dispatcher;
    int block = 0;
    plugin.whenCalled = [&] (std::int32_t code)
    {
        if (code == hostOpcode::getTime && block == 5)
            plugin.close();
    };

    Audio audio { std::vector<float> (realTimeBlock), std::vector<float> (realTimeBlock) };
    std::uint32_t seed = 1;

    for (; block <= 5; ++block)
    {
        fillWithNoise (audio, seed);
        plugin.process (audio, 0, realTimeBlock);
    }

    std::cout << "the closing block returned, samples not finite: " << countNotFinite (audio) << std::endl;
    std::cout << "after it, the kept dispatcher answered " << kept (&effect, opcode::getVstVersion, 0, 0, nullptr, 0.0f)
              << std::endl;
}

/** Two instances at 48 kHz. In the host's callback during A's resume, it suspends and resumes B, then sets A's rate
    to 44.1 kHz: with "nested", or only the rate with "rate". Says the echoes of both, against fresh instances'. */
void changeWithinResume (const std::string& path, const std::string& what)
{
    const Deadline deadline (30);
    const Library library (path);
    const bool nested = what == "nested";
    Instance a (library), b (library);
    a.resume (usualRate, realTimeBlock);
    b.resume (usualRate, realTimeBlock);
    bool resuming = false;
    a.whenCalled = [&] (std::int32_t)
    {
        if (! resuming)
            return;

        resuming = false;

        if (nested)
        {
            b.suspend();
            b.dispatch (opcode::mainsChanged, 0, 1);
        }

        a.setRate (otherRate);
    };

    a.suspend();
    resuming = true;
    a.dispatch (opcode::mainsChanged, 0, 1);
    a.whenCalled = nullptr;
    std::cout << "callback during the resume: " << (resuming ? "none" : "made") << '\n';
    std::cout << "A's " << echoAgainstFresh (a, library, otherRate) << '\n';
    std::cout << "B's " << echoAgainstFresh (b, library, usualRate) << std::endl;
}

constexpr Scenario table[] = {
    scenario<heldUp> ("held-up", "PLUGIN suspend|resume|rate|block-size|random ROUNDS WORK_MS"),
    scenario<realTimeReset> ("real-time-reset", "PLUGIN ROUNDS"),
    scenario<closeInBlock> ("close-in-block", "PLUGIN"),
    scenario<changeWithinResume> ("change-within-resume", "PLUGIN nested|rate"),
};
} // namespace

const std::span<const Scenario> heldUpByTheHost { table };
} // namespace marvolen::rawhost
