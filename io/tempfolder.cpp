#include "io/tempfolder.h"

#include <cerrno>
#include <fcntl.h>
#include <ctime>
#include <sys/file.h>
#include <unistd.h>

namespace qz {

namespace {

// A turn of another run lasts a few system calls. Anyone who may read the
// folder can hold its lock, though, so the wait has a bound (about a
// second), after which the run goes on without the lock.
constexpr int lockTries = 1000;
constexpr timespec lockPause{0, 1000000};

bool takeLock(int fd)
{
    for (int i = 0; i < lockTries; ++i) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK)
            return false;
        nanosleep(&lockPause, nullptr);
    }
    return false;
}

}  // namespace

// A folder whose file system keeps no locks, or whose lock is held too long,
// is used without one: each run still writes and reads only its own files,
// so at worst a name another run made is removed or left, or a name is taken
// between the removal and the creation and the creation fails.
TempFolder::Turn::Turn(TempFolder& folder) : folder_(folder)
{
    if (folder_.turns_++ == 0 && folder_.open())
        folder_.locked_ = takeLock(folder_.fd_);
}

TempFolder::Turn::~Turn()
{
    if (--folder_.turns_ == 0 && folder_.locked_) {
        flock(folder_.fd_, LOCK_UN);
        folder_.locked_ = false;
    }
}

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
    Turn turn(*this);
    constexpr int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = openat(fd_, name.c_str(), flags, 0600);
    if (fd >= 0 || errno != EEXIST)
        return fd;
    // Something bears the name already: it goes, never followed or opened.
    if (unlinkat(fd_, name.c_str(), 0) != 0)
        return -1;
    return openat(fd_, name.c_str(), flags, 0600);
}

void TempFolder::removeIfStill(const std::string& name, const FileId& id)
{
    if (!open())
        return;
    Turn turn(*this);
    if (idOfEntry(fd_, name) == id)
        unlinkat(fd_, name.c_str(), 0);
}

}  // namespace qz
