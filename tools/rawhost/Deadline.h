#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace marvolen::rawhost
{
/** Ends the process with 4 when what it watches has not ended within the time given, so that a hang fails in seconds
    rather than waiting for whoever runs the host to give up. Ending it in time is leaving its scope. */
class Deadline
{
public:
    Deadline (std::chrono::milliseconds limit, std::string watched);
    ~Deadline();

    Deadline (const Deadline&) = delete;

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread thread;
};
} // namespace marvolen::rawhost
