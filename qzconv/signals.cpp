#include "qzconv/signals.h"

#include <signal.h>


namespace qzconv {

namespace {

// SIGINT and SIGTERM, and SIGUSR1, with which the watcher is told that the
// run is over.
sigset_t watchedSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGUSR1);
    return set;
}

}  // namespace

StopWatcher::StopWatcher(std::atomic<bool>& stop) : stop_(stop)
{
    sigset_t set = watchedSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    thread_ = std::thread([this, set] {
        for (;;) {
            int sig = 0;
            if (sigwait(&set, &sig) != 0 || (sig == SIGUSR1 && done_.load()))
                return;
            if (sig != SIGUSR1)
                stop_.store(true);
        }
    });
}

StopWatcher::~StopWatcher()
{
    done_.store(true);
    pthread_kill(thread_.native_handle(), SIGUSR1);
    thread_.join();
}

}  // namespace qzconv
