/*
 * Reads files through descriptors, whole, block by block or as a read-only mapping. One loop
 * passes blocks on until the end of the file, another fills a buffer sized beforehand, and both
 * retry a read that a signal interrupted. The functions returning an InputFile open the path, run
 * these loops and close it again, leaving ok false and a text in error on failure.
 */
#include "qzconv/input.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qzconv {

bool readBlocks(int fd, const std::function<bool(std::string_view)>& take)
{
    char block[1 << 16];
    for (;;) {
        ssize_t n = read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!take(std::string_view(block, static_cast<size_t>(n))))
            return false;
    }
}

bool readAll(int fd, std::string& bytes)
{
    return readBlocks(fd, [&bytes](std::string_view block) {
        bytes.append(block);
        return true;
    });
}

namespace {

// Fills bytes as far as the file goes; a file that shrank since fstat
// leaves it shorter.
bool readUpTo(int fd, std::string& bytes)
{
    size_t have = 0;
    while (have < bytes.size()) {
        ssize_t n = read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        have += static_cast<size_t>(n);
    }
    bytes.resize(have);
    return true;
}

}  // namespace

InputFile readInput(const std::string& path, size_t limit)
{
    InputFile in;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO, which the check
    // below then rejects.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        in.error = std::strerror(errno);
        return in;
    }
    if (fstat(fd, &in.status) != 0 || !S_ISREG(in.status.st_mode)) {
        in.error = "not a regular file";
        close(fd);
        return in;
    }
    in.bytes.resize(std::min(static_cast<size_t>(in.status.st_size), limit));
    in.ok = readUpTo(fd, in.bytes);
    // errno is read before close, which may change it.
    if (!in.ok)
        in.error = std::strerror(errno);
    close(fd);
    return in;
}

MappedFile::MappedFile(int fd)
{
    struct stat st {};
    // mmap refuses a length of 0, so an empty file leaves the members as they are.
    if (fstat(fd, &st) != 0 || st.st_size <= 0)
        return;
    void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p == MAP_FAILED)
        return;
    start_ = p;
    size_ = static_cast<size_t>(st.st_size);
}

MappedFile::MappedFile(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    // The swap takes the mapping over, so the temporary's destructor finds null and unmaps
    // nothing; a mapping outlives the closing of its descriptor.
    MappedFile mapped(fd);
    std::swap(start_, mapped.start_);
    std::swap(size_, mapped.size_);
    close(fd);
}

MappedFile::~MappedFile()
{
    if (start_ != nullptr)
        munmap(start_, size_);
}

InputFile readKnownInput(const std::string& path, size_t size)
{
    InputFile in;
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        in.error = std::strerror(errno);
        return in;
    }
    // One byte more than expected, so that a short read tells the end.
    in.bytes.resize(size + 1);
    in.ok = readUpTo(fd, in.bytes);
    // With size 100 the buffer holds 101: a file still of 100 bytes is cut back to 100 and is
    // done, while one grown to 150 fills it and readAll appends the other 49.
    if (in.ok && in.bytes.size() == size + 1)
        in.ok = readAll(fd, in.bytes);
    if (!in.ok)
        in.error = std::strerror(errno);
    close(fd);
    return in;
}

}  // namespace qzconv
