#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace marvolen::rawhost
{
/** The memory that the process holds now and at most so far, in bytes. */
struct Resident
{
    std::size_t now = 0, peak = 0;
};

Resident resident();

/** Ends the process at once when it holds more than the cap, before it takes the machine's memory. */
class MemoryCap
{
public:
    explicit MemoryCap (std::size_t bytes);
    ~MemoryCap();

private:
    std::atomic<bool> ending { false };
    std::thread thread;
};
} // namespace marvolen::rawhost
