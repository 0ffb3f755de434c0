/*
 * Writes outputs so that a name is given only once the contents are written. writeAtomically fills
 * an unnamed file in the target folder and links it in; where that file cannot be made or linked,
 * the work starts again with a named temporary file that is renamed, so the content callback must
 * be able to give the same bytes twice. Temporary names carry host and process id, by which a
 * later run finds and removes those whose process is gone. The stop flag is read after the
 * contents are written, before the name is given.
 */
#include "qzconv/output.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qzconv {

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept
{
    // Without this test a self-assignment would close the descriptor and be left with -1.
    if (this != &other) {
        if (fd_ >= 0)
            close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FolderHandle::~FolderHandle()
{
    if (fd_ >= 0)
        close(fd_);
}

FolderHandle openFolder(const std::string& path, std::string& error)
{
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        error = path + ": " + std::strerror(errno);
    return FolderHandle(fd);
}

FolderHandle makeFolders(const std::string& base, const std::string& mirror, std::string& error)
{
    if (mkdir(base.c_str(), 0777) != 0 && errno != EEXIST) {
        error = base + ": " + std::strerror(errno);
        return {};
    }
    FolderHandle folder = openFolder(base, error);
    size_t start = 0;
    while (folder.isOpen() && start < mirror.size()) {
        size_t slash = mirror.find('/', start);
        std::string name = mirror.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? mirror.size() : slash + 1;
        // Doubled and trailing slashes give empty names: a//b/ makes a, then b.
        if (name.empty())
            continue;
        if (mkdirat(folder.fd(), name.c_str(), 0777) != 0 && errno != EEXIST) {
            error = base + "/" + mirror + ": " + std::strerror(errno);
            return {};
        }
        // Each step is taken from the folder above it and refuses a symbolic link, so the mirror
        // cannot lead out of base through one.
        int fd = openat(folder.fd(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            error = base + "/" + mirror + ": " + std::strerror(errno);
            return {};
        }
        folder = FolderHandle(fd);
    }
    return folder;
}

namespace {

constexpr std::string_view temporaryStart = ".qzconv-";
constexpr std::string_view temporaryEnd = ".tmp";

std::string hostName()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "localhost";
    std::string host = name;
    std::replace(host.begin(), host.end(), '/', '_');
    return host;
}

bool allDigits(std::string_view s)
{
    // At most 11 digits pass, which a 64-bit long holds, so std::stol in temporaryOwner cannot
    // overflow.
    return !s.empty() && s.size() < 12 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TemporaryNames::TemporaryNames()
    : host_(hostName()), prefix_(std::string(temporaryStart) + host_ + "-" + std::to_string(getpid()) + "-")
{
}

std::string TemporaryNames::next() { return prefix_ + std::to_string(count_.fetch_add(1)) + std::string(temporaryEnd); }

std::optional<pid_t> temporaryOwner(std::string_view name, std::string_view host)
{
    // For host pc, .qzconv-pc-812-3.tmp shrinks to pc-812-3, then to 812-3, and yields 812. A file
    // of host pc-a leaves a-812-3, whose first part is not digits, so it is not taken for one of
    // pc's.
    if (!name.starts_with(temporaryStart) || !name.ends_with(temporaryEnd))
        return std::nullopt;
    name.remove_prefix(temporaryStart.size());
    name.remove_suffix(temporaryEnd.size());
    if (!name.starts_with(host) || name.size() <= host.size() || name[host.size()] != '-')
        return std::nullopt;
    name.remove_prefix(host.size() + 1);
    size_t dash = name.find('-');
    if (dash == std::string_view::npos || !allDigits(name.substr(0, dash)) || !allDigits(name.substr(dash + 1)))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

void TemporaryNames::sweep(int folder)
{
    struct stat st {};
    if (fstat(folder, &st) != 0)
        return;
    {
        std::lock_guard lock(mutex_);
        // The folder is marked before it is read, so it is swept at most once per TemporaryNames
        // and other threads go on without waiting.
        if (!swept_.insert({st.st_dev, st.st_ino}).second)
            return;
    }
    // A fresh descriptor, because closedir closes the one it was given and the caller still needs
    // folder.
    int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            close(fd);
        return;
    }
    while (dirent* e = readdir(dir)) {
        std::optional<pid_t> owner = temporaryOwner(e->d_name, host_);
        // Signal 0 sends nothing and just tests for the process. EPERM means it exists under
        // another user, so its file stays; the host in the name matters because a process id means
        // nothing on another machine sharing the folder.
        if (owner && *owner != getpid() && kill(*owner, 0) != 0 && errno == ESRCH)
            unlinkat(folder, e->d_name, 0);
    }
    closedir(dir);
}

mode_t creationMode()
{
    // The mask is read by setting it, and it is 0 for the whole process until the next line, so no
    // other thread should be creating files now. A mask of 022 gives 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

namespace {

// Renames without replacing; where the file system cannot promise that, a
// hard link (which never replaces) and the removal of the temporary name.
int renameNoReplace(int folder, const std::string& from, const std::string& to)
{
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A taken name gives EEXIST here as from renameat2, so moveIntoPlace sees one error for both
    // ways.
    if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0)
        return -1;
    unlinkat(folder, from.c_str(), 0);
    return 0;
}

// Writes the temporary file's contents and times.
bool fillTemporary(int fd, const Content& content, const OutputSettings& settings)
{
    bool ok = content(fd);
    if (ok && settings.modified) {
        // The times come after the contents, as writing would set the modification time anew;
        // UTIME_OMIT leaves the access time alone.
        struct timespec times[2] = {{0, UTIME_OMIT}, *settings.modified};
        ok = futimens(fd, times) == 0;
    }
    return ok;
}

WriteOutcome failure(std::string_view what, int err)
{
    return {WriteResult::failed, std::string(what) + ": " + std::strerror(err)};
}

// Gives the temporary file `temp` the output's name; removes it where that fails.
WriteOutcome moveIntoPlace(int folder, const std::string& temp, const std::string& name, bool replace)
{
    int renamed = replace ? renameat(folder, temp.c_str(), folder, name.c_str()) : renameNoReplace(folder, temp, name);
    if (renamed == 0)
        return {WriteResult::written, {}};
    int err = errno;
    unlinkat(folder, temp.c_str(), 0);
    if (err == EEXIST)
        return {WriteResult::exists, {}};
    return failure("cannot rename into place", err);
}

// Links the unnamed file fd into the folder as `name`; a link never
// replaces. None where the process can link no descriptor (no privilege for
// it and no /proc).
std::optional<WriteOutcome> linkIntoPlace(int fd, int folder, const std::string& name, bool replace,
                                          TemporaryNames& temps)
{
    // Replacing goes through a named temporary file, which a kill may leave.
    if (replace)
        temps.sweep(folder);
    // As a link cannot replace, replacing links under a temporary name and then renames that over
    // the target.
    const std::string target = replace ? temps.next() : name;
    // The descriptor itself where the process may link it (AT_EMPTY_PATH
    // asks for a privilege), else its name under /proc.
    int linked = linkat(fd, "", folder, target.c_str(), AT_EMPTY_PATH);
    if (linked != 0 && (errno == ENOENT || errno == EPERM)) {
        std::string self = "/proc/self/fd/" + std::to_string(fd);
        linked = linkat(AT_FDCWD, self.c_str(), folder, target.c_str(), AT_SYMLINK_FOLLOW);
    }
    if (linked != 0) {
        // ENOENT after the second attempt as well makes writeAtomically start over with a named
        // file.
        if (errno == ENOENT)
            return std::nullopt;
        if (errno == EEXIST && !replace)
            return WriteOutcome{WriteResult::exists, {}};
        return failure("cannot link into place", errno);
    }
    return replace ? moveIntoPlace(folder, target, name, true) : WriteOutcome{WriteResult::written, {}};
}

}  // namespace

WriteOutcome writeThroughTemporaryName(int folder, const std::string& name, const Content& content,
                                       const OutputSettings& settings, TemporaryNames& temps,
                                       const std::atomic<bool>& stop)
{
    temps.sweep(folder);
    std::string temp;
    int fd = -1;
    // O_EXCL makes a taken name fail with EEXIST, and the next number is tried; another error ends
    // the loop at once.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = temps.next();
        // The named file can be found by others while it fills, so it starts as 0600 and gets its
        // final mode from fchmod, which the umask does not affect.
        fd = openat(folder, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failure("cannot create a temporary file", errno);
    bool filled = fillTemporary(fd, content, settings) && fchmod(fd, settings.mode) == 0;
    int err = errno;
    if (close(fd) != 0 || !filled) {
        unlinkat(folder, temp.c_str(), 0);
        return failure("cannot write", filled ? errno : err);
    }
    // A stop is honoured until just before the rename; an earlier file of that name is still
    // untouched.
    if (stop.load()) {
        unlinkat(folder, temp.c_str(), 0);
        return {WriteResult::stopped, "interrupted"};
    }
    return moveIntoPlace(folder, temp, name, settings.replace);
}

WriteOutcome writeAtomically(int folder, const std::string& name, const Content& content,
                             const OutputSettings& settings, TemporaryNames& temps, const std::atomic<bool>& stop)
{
    // An unnamed file in the folder (O_TMPFILE) has no name to leave behind,
    // whatever ends the run, and takes the folder's lock once, to be linked.
    // No one can open it before it has its name, so it is made with the
    // finished file's permissions.
    int fd = openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, settings.mode);
    if (fd < 0)
        return writeThroughTemporaryName(folder, name, content, settings, temps, stop);
    // This outcome stands if the contents were written but stop was set.
    std::optional<WriteOutcome> outcome = WriteOutcome{WriteResult::stopped, "interrupted"};
    if (!fillTemporary(fd, content, settings))
        outcome = failure("cannot write", errno);
    else if (!stop.load())
        outcome = linkIntoPlace(fd, folder, name, settings.replace, temps);
    bool closed = close(fd) == 0;
    if (!outcome)
        return writeThroughTemporaryName(folder, name, content, settings, temps, stop);
    // close can report a write error late, so the name just given is taken away again.
    if (!closed && outcome->result == WriteResult::written) {
        int err = errno;
        unlinkat(folder, name.c_str(), 0);
        outcome = failure("cannot write", err);
    }
    return *outcome;
}

WriteOutcome writeAtomically(int folder, const std::string& name, std::string_view bytes,
                             const OutputSettings& settings, TemporaryNames& temps, const std::atomic<bool>& stop)
{
    // Each call works on its own copy of the view, so a second run sends the bytes from the start.
    return writeAtomically(folder, name, [bytes](int fd) { return writeAll(fd, bytes); }, settings, temps, stop);
}

}  // namespace qzconv
