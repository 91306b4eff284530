/*
 * Processes blocks on a thread of its own, which other threads steer through atomics. Holding is a
 * handshake: holdAfter() sets a block count and waits for held, run() then spins until releases
 * changes, and release() waits until held is cleared. stop() ends the loop between blocks and
 * joins.
 */
#include "AudioThread.h"

#include <algorithm>

namespace marvolen::rawhost
{
// The thread is the last member declared, so run() starts when the others are initialised.
AudioThread::AudioThread (Instance& instance, int samplesPerBlock, bool noise)
    : plugin (instance), blockSize (samplesPerBlock), withNoise (noise), thread ([this] { run(); })
{
}

void AudioThread::letRun (std::size_t blocks) const
{
    for (const auto until = processed.load() + blocks; processed.load() < until;)
        std::this_thread::yield();
}

void AudioThread::holdAfter (std::size_t blocks)
{
    holdAt.store (processed + blocks, std::memory_order_relaxed);
    while (! held)
        std::this_thread::yield();
}

void AudioThread::release()
{
    holdAt.store (never, std::memory_order_relaxed);
    // Only after holdAt is reset, or the woken thread could find the old count and hold again.
    ++releases;
    while (held)
        std::this_thread::yield();
}

void AudioThread::stop()
{
    ending = true;
    holdAt = never;
    if (thread.joinable())
        thread.join();
}

void AudioThread::run()
{
    const auto size = static_cast<std::size_t> (blockSize);
    Audio block { std::vector<float> (size), std::vector<float> (size) };
    std::uint32_t seed = 1;

    while (! ending)
    {
        if (processed >= holdAt.load (std::memory_order_relaxed))
        {
            // Read before held is set; a release() in between would otherwise go unnoticed.
            const auto released = releases.load();
            held = true;
            while (releases == released)
                std::this_thread::yield();
            held = false;
            continue;
        }

        if (withNoise)
        {
            fillWithNoise (block, seed);
        }
        else
        {
            std::fill (block.left.begin(), block.left.end(), 0.0f);
            std::fill (block.right.begin(), block.right.end(), 0.0f);
        }

        plugin.process (block, 0, blockSize);
        notFinite += countNotFinite (block);
        ++processed;
    }
}
} // namespace marvolen::rawhost
