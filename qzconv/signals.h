#pragma once
// SIGINT and SIGTERM during a run: they are taken by a thread of their own
// rather than by a handler, and only set the run's stop flag; the workers
// then finish or remove what they are writing and the run ends with 130.

#include <atomic>
#include <thread>

namespace qzconv {

class StopWatcher {
public:
    // Blocks the two signals in the calling thread and so in every thread it
    // starts afterwards, for the rest of the process; make it before any
    // other thread.
    explicit StopWatcher(std::atomic<bool>& stop);
    ~StopWatcher();
    StopWatcher(const StopWatcher&) = delete;
    StopWatcher& operator=(const StopWatcher&) = delete;

private:
    std::atomic<bool>& stop_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

}  // namespace qzconv
