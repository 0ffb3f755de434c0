#pragma once
// Standard input taken for one conversion: read as it comes, under the
// conversion's deadline, kept in memory while it is small and past that in
// an unnamed temporary file, and never more of it than a limit, so that no
// input (a pipe that never ends, /dev/zero) holds the run or its memory.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace qzconv {

struct Spooled {
    bool ok = false;
    std::string bytes;  // all of the input while it is small; its first bytes otherwise
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file;  // all of a larger input
    std::uint64_t size = 0;
    std::string error;  // why the input could not be taken whole

    // The path the input can be opened by: the temporary file's, or none
    // while the bytes hold it all.
    std::optional<std::string> path() const;
};

struct SpoolLimits {
    std::size_t inMemoryUpTo = std::size_t{1} << 20;
    std::uint64_t most = std::uint64_t{1} << 30;
    std::optional<std::chrono::steady_clock::time_point> deadline;
};

Spooled spoolInput(int fd, const SpoolLimits& limits);

}  // namespace qzconv
