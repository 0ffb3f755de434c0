#pragma once
// Reading an input document.

#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace qzconv {

struct InputFile {
    bool ok = false;
    std::string bytes;
    struct stat status {};
    std::string error;
};

// Reads the regular file at path, at most limit bytes of it.
InputFile readInput(const std::string& path, size_t limit = std::numeric_limits<size_t>::max());

// Reads the file at path whole, expecting about `size` bytes (as fstat
// found them before): no fstat of its own; the bytes and error only.
InputFile readKnownInput(const std::string& path, size_t size);

// Reads an open descriptor from where it stands to its end, handing take
// each block; false when a read fails or take refuses a block.
bool readBlocks(int fd, const std::function<bool(std::string_view)>& take);

// Reads all of an open descriptor.
bool readAll(int fd, std::string& bytes);

// A file's bytes mapped into memory, read only, for as long as it lives;
// empty where the file cannot be mapped (or is empty).
class MappedFile {
public:
    explicit MappedFile(int fd);
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    std::string_view bytes() const { return {static_cast<const char*>(start_), size_}; }

private:
    void* start_ = nullptr;
    size_t size_ = 0;
};

}  // namespace qzconv
