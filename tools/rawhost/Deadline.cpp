/*
 * Runs a watchdog thread as long as its object lives: destroying the object in time wakes and
 * joins the thread, and otherwise the thread ends the whole process with status 4.
 */
#include "Deadline.h"

#include <cstdio>
#include <cstdlib>

namespace marvolen::rawhost
{
Deadline::Deadline (std::chrono::milliseconds limit, std::string watched)
    : thread (
        [this, limit, watched = std::move (watched)]
        {
            std::unique_lock lock (mutex);

            if (! ended.wait_for (lock, limit, [this] { return done; }))
            {
                std::printf ("%s did not end within %lld ms\n", watched.c_str(),
                             static_cast<long long> (limit.count()));
                std::fflush (stdout);
                // Runs no destructors or exit handlers, which could wait for the hung code, and
                // need not flush stdio, hence the flush before it.
                std::_Exit (4);
            }
        })
{
}

Deadline::~Deadline()
{
    {
        const std::scoped_lock lock (mutex);
        done = true;
    }
    ended.notify_one();
    thread.join();
}
} // namespace marvolen::rawhost
