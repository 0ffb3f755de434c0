#pragma once
// Outputs that appear whole or not at all: each is written to a private
// temporary file in its own folder (unnamed where the file system allows,
// else created new under a fresh name; readable by its owner only, never
// opened through a link) and given its name once complete.

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <utility>
#include <optional>
#include <string>
#include <string_view>

namespace qzconv {

// An open folder, closed when the object goes.
class FolderHandle {
public:
    FolderHandle() = default;
    explicit FolderHandle(int fd) : fd_(fd) {}
    FolderHandle(FolderHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle();
    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Opens the folder `path`.
FolderHandle openFolder(const std::string& path, std::string& error);

// Opens the folder `mirror` (names joined with '/') under `base`, making
// `base` and each folder of `mirror` that is missing. The folders of
// `mirror` are entered without following links.
FolderHandle makeFolders(const std::string& base, const std::string& mirror, std::string& error);

enum class WriteResult {
    written,
    exists,   // the name is taken and replace was not asked for
    failed,
    stopped,  // the run is being interrupted; nothing was left behind
};

struct WriteOutcome {
    WriteResult result = WriteResult::failed;
    std::string error;
};

// Names of the temporary files of one run, .qzconv-HOST-PID-N.tmp: the
// machine's host name, the process id and a count, so that no two threads
// of the run pick one name and no two hosts sharing a folder take each
// other's; creating the file with O_EXCL settles a meeting with any other
// program.
class TemporaryNames {
public:
    TemporaryNames();
    std::string next();
    // Removes, once for each folder, the temporary files that runs of this
    // host left there when they were killed (their process is gone).
    void sweep(int folder);

private:
    std::string host_;
    std::string prefix_;
    std::atomic<uint64_t> count_{0};
    std::mutex mutex_;
    std::set<std::pair<dev_t, ino_t>> swept_;
};

// The process id of a temporary file's name of the host
// (.qzconv-HOST-PID-N.tmp); none for any other name.
std::optional<pid_t> temporaryOwner(std::string_view name, std::string_view host);

// The permissions a new file gets, 0666 less the umask. The umask is read
// by changing it, so this is asked before any thread starts.
mode_t creationMode();

// An output's permissions: its input's read and write bits, less what
// creation (creationMode) takes away; execute bits are never carried over.
inline mode_t modeFor(mode_t creation, mode_t input) { return creation & input & 0666; }

struct OutputSettings {
    mode_t mode = 0644;                             // the permissions of the finished file
    std::optional<struct timespec> modified;        // its modification time
    bool replace = false;                           // whether an existing file is replaced
};

// Writes what content writes to the descriptor it is given (false: it
// failed) as `name` in the folder; the temporary file is removed on any
// failure and when stop is set before it gets its name.
using Content = std::function<bool(int fd)>;
WriteOutcome writeAtomically(int folder, const std::string& name, const Content& content,
                             const OutputSettings& settings, TemporaryNames& temps, const std::atomic<bool>& stop);
WriteOutcome writeAtomically(int folder, const std::string& name, std::string_view bytes,
                             const OutputSettings& settings, TemporaryNames& temps, const std::atomic<bool>& stop);

// The way writeAtomically takes where the file system makes no unnamed
// files: a temporary file of a fresh name, created new (O_EXCL, mode 0600)
// and never through a link, renamed into place.
WriteOutcome writeThroughTemporaryName(int folder, const std::string& name, const Content& content,
                                       const OutputSettings& settings, TemporaryNames& temps,
                                       const std::atomic<bool>& stop);

// Writes all of bytes to fd, through interruptions and short writes.
bool writeAll(int fd, std::string_view bytes);

}  // namespace qzconv
