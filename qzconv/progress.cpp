/*
 * Shares one error stream between messages and a progress line drawn by a thread of its own. The
 * mutex guards the stream and showing_, which tells whether a progress line must be cleared before
 * anything else is written. Workers report finished documents through atomic counters, without
 * taking that mutex, and the drawing thread reads them at each redraw. stop ends the thread and
 * clears the line; the destructor calls it too.
 */
#include "qzconv/progress.h"

#include <cmath>
#include <cstdio>

namespace qzconv {

namespace {

// Rounds to whole seconds and has no hours: 101.6 gives 1:42 and 3700 gives 61:40.
std::string minutesAndSeconds(double seconds)
{
    auto s = static_cast<long long>(std::llround(std::max(seconds, 0.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    return text;
}

// Back to the start of the line and clear it.
constexpr const char* clearLine = "\r\033[K";

}  // namespace

// After 20 seconds with 30 of 120 documents and 68,000,000 bytes done, the rate is 3.4 MB/s and
// the time left 20 / 30 * 90 = 60 seconds, shown as 1:00.
std::string progressText(const ProgressFigures& f)
{
    double mbPerSecond = f.seconds > 0 ? static_cast<double>(f.bytes) / 1e6 / f.seconds : 0;
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f", mbPerSecond);
    std::string text = std::to_string(f.done) + "/" + std::to_string(f.total) + " documents, " + rate + " MB/s, " +
                       std::to_string(f.failed) + " failed";
    // An estimate needs at least one finished document to divide by, and is dropped once all are
    // done.
    if (f.done > 0 && f.done < f.total && f.seconds > 0) {
        double left = f.seconds / static_cast<double>(f.done) * static_cast<double>(f.total - f.done);
        text += ", " + minutesAndSeconds(left) + " left";
    }
    return text;
}

Console::Console(std::ostream& err, bool showProgress, size_t total) : err_(err), total_(total)
{
    if (showProgress)
        thread_ = std::thread([this] { draw(); });
}

Console::~Console() { stop(); }

void Console::message(const std::string& line)
{
    std::lock_guard lock(mutex_);
    if (showing_) {
        err_ << clearLine;
        // The line stays away until the next redraw, so several messages in a row clear it once.
        showing_ = false;
    }
    err_ << line << '\n';
    err_.flush();
}

void Console::documentDone(uint64_t bytes, bool failed)
{
    done_.fetch_add(1);
    bytes_.fetch_add(bytes);
    if (failed)
        failed_.fetch_add(1);
}

// The counters are read one after another, so a redraw may catch a document counted in one and not
// yet in the next.
ProgressFigures Console::figures() const
{
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    return {done_.load(), total_, bytes_.load(), failed_.load(), elapsed.count()};
}

void Console::draw()
{
    // Drawn at least once, also for a run that ends at once.
    std::unique_lock lock(mutex_);
    do {
        err_ << clearLine << progressText(figures());
        err_.flush();
        // The wait releases the mutex, which is when messages get through; setting stopping_ ends
        // it early.
        showing_ = true;
    } while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; }));
}

void Console::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The mutex is free here because draw must take it again to wake and finish; joining while
    // holding it would hang. A second call finds nothing to join and no line to clear.
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
    std::lock_guard lock(mutex_);
    if (showing_) {
        err_ << clearLine;
        err_.flush();
        showing_ = false;
    }
}

}  // namespace qzconv
