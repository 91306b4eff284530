#pragma once

#include "Instance.h"

#include <atomic>
#include <cstddef>
#include <thread>

namespace marvolen::rawhost
{
/** A host's audio thread: processes blocks in place without pause, of noise or of silence, until stopped. It can be
    told to wait after a number of blocks, so that another thread may process meanwhile. */
class AudioThread
{
public:
    AudioThread (Instance& instance, int samplesPerBlock, bool noise);
    ~AudioThread() { stop(); }

    /** Returns once the thread has processed this many more blocks. */
    void letRun (std::size_t blocks) const;

    /** Returns once the thread has processed this many more blocks and waits. Only the count passes to the thread
        here: it takes up nothing else that this one did before, so that a sanitizer sees the plug-in's own calls
        unordered where the plug-in leaves them so. */
    void holdAfter (std::size_t blocks);

    /** Returns once the thread has gone on, after all that this one did meanwhile. */
    void release();

    void stop();

    std::size_t blocks() const { return processed; }
    std::size_t samplesNotFinite() const { return notFinite; }

private:
    static constexpr auto never = ~std::size_t {};

    void run();

    Instance& plugin;
    const int blockSize;
    const bool withNoise;
    std::atomic<bool> ending { false }, held { false };
    std::atomic<std::size_t> processed { 0 }, notFinite { 0 }, holdAt { never }, releases { 0 };
    std::thread thread;
};
} // namespace marvolen::rawhost
