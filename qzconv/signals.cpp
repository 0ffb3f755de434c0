#include "signals.h"

#include <signal.h>

#include <ctime>

namespace qzconv {

namespace {

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

StopWatcher::StopWatcher(std::atomic<bool>& stop) : stop_(stop)
{
    sigset_t set = stopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    thread_ = std::thread([this, set] {
        // Wakes every tenth of a second to see whether the run is over.
        const timespec tick{0, 100'000'000};
        while (!done_.load())
            if (sigtimedwait(&set, nullptr, &tick) > 0)
                stop_.store(true);
    });
}

StopWatcher::~StopWatcher()
{
    done_.store(true);
    thread_.join();
}

}  // namespace qzconv
