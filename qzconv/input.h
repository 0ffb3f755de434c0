#pragma once
// Reading an input document.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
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

// Reads the first `size` bytes of the open file fd (from its start, where
// it stands unmoved); false with the reason in error when they are not all
// there.
bool readBack(int fd, uint64_t size, std::string& bytes, std::string& error);

}  // namespace qzconv
