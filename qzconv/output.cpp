#include "output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace qzconv {

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept
{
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
        if (name.empty())
            continue;
        if (mkdirat(folder.fd(), name.c_str(), 0777) != 0 && errno != EEXIST) {
            error = base + "/" + mirror + ": " + std::strerror(errno);
            return {};
        }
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

// A name no other run or thread picks: 64 random bits.
std::string temporaryName()
{
    std::random_device random;
    uint64_t bits = (static_cast<uint64_t>(random()) << 32) | random();
    char name[40];
    std::snprintf(name, sizeof name, ".qzconv-%016llx.tmp", static_cast<unsigned long long>(bits));
    return name;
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

// Renames without replacing; where the file system cannot promise that, a
// hard link (which never replaces) and the removal of the temporary name.
int renameNoReplace(int folder, const std::string& from, const std::string& to)
{
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0)
        return -1;
    unlinkat(folder, from.c_str(), 0);
    return 0;
}

// Writes the temporary file's contents, times and permissions and closes it.
bool fillTemporary(int fd, std::string_view bytes, const OutputSettings& settings)
{
    bool ok = writeAll(fd, bytes);
    if (ok && settings.modified) {
        struct timespec times[2] = {{0, UTIME_OMIT}, *settings.modified};
        ok = futimens(fd, times) == 0;
    }
    ok = ok && fchmod(fd, settings.mode) == 0;
    return close(fd) == 0 && ok;
}

}  // namespace

WriteOutcome writeAtomically(int folder, const std::string& name, std::string_view bytes,
                             const OutputSettings& settings, const std::atomic<bool>& stop)
{
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = temporaryName();
        fd = openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return {WriteResult::failed, std::string("cannot create a temporary file: ") + std::strerror(errno)};
    if (!fillTemporary(fd, bytes, settings)) {
        std::string why = std::strerror(errno);
        unlinkat(folder, temp.c_str(), 0);
        return {WriteResult::failed, "cannot write: " + why};
    }
    if (stop.load()) {
        unlinkat(folder, temp.c_str(), 0);
        return {WriteResult::stopped, "interrupted"};
    }
    int renamed = settings.replace ? renameat(folder, temp.c_str(), folder, name.c_str())
                                   : renameNoReplace(folder, temp, name);
    if (renamed == 0)
        return {WriteResult::written, {}};
    int err = errno;
    unlinkat(folder, temp.c_str(), 0);
    if (err == EEXIST)
        return {WriteResult::exists, {}};
    return {WriteResult::failed, std::string("cannot rename into place: ") + std::strerror(err)};
}

}  // namespace qzconv
