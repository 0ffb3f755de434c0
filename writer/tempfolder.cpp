#include "tempfolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qz {

namespace {

// Holds the folder's lock while it lives. A folder whose file system keeps
// no locks is used without one: each run still writes and reads only its
// own files, so at worst a name another run made is removed or left.
class FolderLock {
public:
    explicit FolderLock(int fd) : fd_(fd), locked_(flock(fd, LOCK_EX) == 0) {}
    ~FolderLock()
    {
        if (locked_)
            flock(fd_, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
    bool locked_;
};

}  // namespace

TempFolder::~TempFolder()
{
    if (fd_ >= 0)
        close(fd_);
}

bool TempFolder::open()
{
    if (fd_ >= 0)
        return true;
    // A folder that may be written but not listed still serves, only
    // without the lock.
    fd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        fd_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd_ >= 0;
}

std::optional<FileId> TempFolder::entry(const std::string& name)
{
    if (!open())
        return std::nullopt;
    return idOfEntry(fd_, name);
}

int TempFolder::replace(const std::string& name)
{
    if (!open())
        return -1;
    FolderLock lock(fd_);
    if (unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT)
        return -1;
    return openat(fd_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

void TempFolder::removeIfStill(const std::string& name, const FileId& id)
{
    if (!open())
        return;
    FolderLock lock(fd_);
    if (idOfEntry(fd_, name) == id)
        unlinkat(fd_, name.c_str(), 0);
}

}  // namespace qz
