#pragma once
// Standard error during a run: messages, and while it is a terminal, one
// progress line redrawn in place (documents done of total, MB/s, failures,
// time left). Messages clear the line first, so the two never mix.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace qzconv {

struct ProgressFigures {
    size_t done = 0;
    size_t total = 0;
    uint64_t bytes = 0;
    size_t failed = 0;
    double seconds = 0;  // since the run began
};

// "120/10000 documents, 3.4 MB/s, 2 failed, 0:41 left"
std::string progressText(const ProgressFigures& f);

class Console {
public:
    // With showProgress, a thread redraws the progress line five times a second.
    Console(std::ostream& err, bool showProgress, size_t total);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // One line, without its line end.
    void message(const std::string& line);
    void documentDone(uint64_t bytes, bool failed);
    // Clears the progress line and stops redrawing it.
    void stop();

private:
    void draw();
    ProgressFigures figures() const;

    std::ostream& err_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool showing_ = false;
    bool stopping_ = false;
    size_t total_;
    std::atomic<size_t> done_{0};
    std::atomic<uint64_t> bytes_{0};
    std::atomic<size_t> failed_{0};
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::thread thread_;
};

}  // namespace qzconv
