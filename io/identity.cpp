/*
 * Each lookup makes one stat call and turns its device and inode into a FileId; any failure, not
 * only a missing file, gives none.
 */
#include "io/identity.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace qz {

namespace {
FileId idOf(const struct stat& st) { return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)}; }
}  // namespace

std::optional<FileId> idOfDescriptor(int fd)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return std::nullopt;
    return idOf(st);
}

std::optional<FileId> idOfName(const std::string& name)
{
    struct stat st {};
    if (stat(name.c_str(), &st) != 0)
        return std::nullopt;
    return idOf(st);
}

std::optional<FileId> idOfEntry(int dirFd, const std::string& name)
{
    struct stat st {};
    // Without this flag fstatat would follow a final link and give its target's identity, as stat
    // does in idOfName.
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return idOf(st);
}

}  // namespace qz
