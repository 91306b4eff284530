#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#ifndef _WIN32
#include <pthread.h>
#include <sched.h>
#endif

namespace marvolen::rawhost
{
/** Ends the process with "hung" once the deadline passes, unless it is gone first, so that a hang fails in seconds
    rather than when whoever runs the host gives up. On Linux it runs at the highest real-time priority it may have,
    so that a real-time thread that spins cannot keep it from ending the process. */
class Deadline
{
public:
    explicit Deadline (int seconds)
        : thread (
            [this, seconds]
            {
#ifndef _WIN32
                sched_param priority {};
                priority.sched_priority = sched_get_priority_max (SCHED_FIFO);
                pthread_setschedparam (pthread_self(), SCHED_FIFO, &priority);
#endif
                std::unique_lock lock (mutex);

                if (! ended.wait_for (lock, std::chrono::seconds (seconds), [this] { return ending; }))
                {
                    std::printf ("hung: not done within %d s\n", seconds);
                    std::fflush (stdout);
                    std::_Exit (4);
                }
            })
    {
    }

    ~Deadline()
    {
        {
            const std::scoped_lock lock (mutex);
            ending = true;
        }
        ended.notify_one();
        thread.join();
    }

    Deadline (const Deadline&) = delete;

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    std::thread thread;
};
} // namespace marvolen::rawhost
