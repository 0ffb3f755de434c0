/*
 * Reads a descriptor to its end under a size and a time limit, with small input held in memory and
 * larger input in an unnamed temporary file. spoolInput alternates waitForInput with read;
 * startFile makes the switch once, after which bytes keeps only the head. A failure returns early
 * with the reason in error, and ok is set at the very end.
 */
#include "qzconv/spool.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qzconv {

namespace {

constexpr size_t block = size_t{1} << 16;

// Waits until fd has bytes (or its end) to read; false, with the reason,
// when the deadline comes first or the wait fails.
bool waitForInput(int fd, const std::optional<std::chrono::steady_clock::time_point>& deadline, std::string& error)
{
    for (;;) {
        int timeout = -1;
        if (deadline) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline -
                                                                                std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                error = "timed out";
                return false;
            }
            // The cast drops fractions, so one is added lest poll wake early: 2.5 ms left waits 3.
            // The cap keeps the value within int, and the loop then waits again.
            timeout = static_cast<int>(std::min<std::chrono::milliseconds::rep>(left.count() + 1, 60'000));
        }
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, timeout);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR) {
            error = std::strerror(errno);
            return false;
        }
    }
}

// Moves what the bytes hold into a fresh unnamed temporary file.
bool startFile(Spooled& s)
{
    s.file.reset(std::tmpfile());
    if (!s.file || std::fwrite(s.bytes.data(), 1, s.bytes.size(), s.file.get()) != s.bytes.size()) {
        s.error = std::string("cannot keep standard input in a temporary file: ") + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> Spooled::path() const
{
    if (!file)
        return std::nullopt;
    // Opening this Linux path gives the reader an offset of its own; it holds only within this
    // process and while file is open.
    return "/proc/self/fd/" + std::to_string(fileno(file.get()));
}

Spooled spoolInput(int fd, const SpoolLimits& limits)
{
    Spooled s;
    char buffer[block];
    for (;;) {
        if (!waitForInput(fd, limits.deadline, s.error))
            return s;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0) {
            s.error = std::strerror(errno);
            return s;
        }
        if (n == 0)
            break;
        s.size += static_cast<uint64_t>(n);
        if (s.size > limits.most) {
            s.error = "larger than " + std::to_string(limits.most) + " bytes";
            return s;
        }
        if (s.file) {
            if (std::fwrite(buffer, 1, static_cast<size_t>(n), s.file.get()) != static_cast<size_t>(n)) {
                s.error = std::string("cannot keep standard input in a temporary file: ") + std::strerror(errno);
                return s;
            }
            continue;
        }
        s.bytes.append(buffer, static_cast<size_t>(n));
        // With a limit of 1048576 and full blocks, 16 blocks stay in memory and the 17th moves
        // everything to the file.
        if (s.bytes.size() > limits.inMemoryUpTo && !startFile(s))
            return s;
        // Cut only after startFile has written all the bytes, or the file would lack the part cut
        // off.
        if (s.file)
            s.bytes.resize(limits.inMemoryUpTo);
    }
    // A reader that opens the path cannot see what still sits in the stream's buffer.
    s.ok = !s.file || std::fflush(s.file.get()) == 0;
    if (!s.ok)
        s.error = std::string("cannot keep standard input in a temporary file: ") + std::strerror(errno);
    return s;
}

}  // namespace qzconv
