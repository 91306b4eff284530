/*
 * Asks the system for the process's resident memory, and polls that figure from a thread that
 * lasts as long as the cap object.
 */
#include "Memory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <fstream>
#include <string>
#endif

namespace marvolen::rawhost
{
Resident resident()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters {};
    GetProcessMemoryInfo (GetCurrentProcess(), &counters, sizeof counters);
    return { counters.WorkingSetSize, counters.PeakWorkingSetSize };
#else
    std::ifstream status ("/proc/self/status");
    Resident memory;

    for (std::string line; std::getline (status, line);)
    {
        // For "VmRSS:   2048 kB", stoull skips the blanks, stops at the unit and gives 2048, so
        // 2097152 bytes.
        if (line.rfind ("VmRSS:", 0) == 0)
            memory.now = std::stoull (line.substr (6)) * 1024;
        if (line.rfind ("VmHWM:", 0) == 0)
            memory.peak = std::stoull (line.substr (6)) * 1024;
    }

    return memory;
#endif
}

// The thread reads the flag at once, which works because the header declares the flag before the
// thread.
MemoryCap::MemoryCap (std::size_t bytes)
    : thread (
        [this, bytes]
        {
            while (! ending)
            {
                if (resident().now > bytes)
                {
                    std::printf ("resident memory passed %zu MiB\n", bytes >> 20);
                    // _Exit runs no destructors and need not flush streams, so the message could
                    // be lost without this.
                    std::fflush (stdout);
                    std::_Exit (3);
                }
                std::this_thread::sleep_for (std::chrono::milliseconds (2));
            }
        })
{
}

MemoryCap::~MemoryCap()
{
    // Must precede the join, which would otherwise wait forever; the loop sees it after at most
    // one more sleep.
    ending = true;
    thread.join();
}
} // namespace marvolen::rawhost
