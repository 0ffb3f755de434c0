#include "tempfolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qz {

// A folder whose file system keeps no locks is used without one: each run
// still writes and reads only its own files, so at worst a name another run
// made is removed or left, or a name is taken between the removal and the
// creation and the creation fails.
TempFolder::Turn::Turn(TempFolder& folder) : folder_(folder)
{
    if (folder_.turns_++ == 0 && folder_.open())
        folder_.locked_ = flock(folder_.fd_, LOCK_EX) == 0;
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
