#pragma once
// File identity: the device and inode of a file, which tell whether two
// names or descriptors reach one file (through hard or symbolic links, or
// different paths) without walking any path.

#include <cstdint>
#include <optional>
#include <string>

namespace qz {

struct FileId {
    uint64_t dev = 0;
    uint64_t ino = 0;
    bool operator==(const FileId&) const = default;
};

// Whether two files are known and one.
inline bool sameFile(const std::optional<FileId>& a, const std::optional<FileId>& b) { return a && a == b; }

// The file open on a descriptor; none when it cannot be told.
std::optional<FileId> idOfDescriptor(int fd);
// The file a name reaches, links followed; none when there is none.
std::optional<FileId> idOfName(const std::string& name);
// The entry called name in the folder open on dirFd, a link taken as
// itself; none when there is no such entry.
std::optional<FileId> idOfEntry(int dirFd, const std::string& name);

}  // namespace qz
