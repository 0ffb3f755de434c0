#include "io/stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qz {

namespace {
constexpr size_t readBlock = 1 << 16;
// Bytes in memory are taken in smaller blocks: copying them costs little,
// and the deadline is looked at before each.
constexpr size_t viewBlock = 1 << 12;
}  // namespace

bool ByteReader::open(const std::string& name) { return openFile(name, true); }

bool ByteReader::openUncopied(const std::string& name) { return openFile(name, false); }

bool ByteReader::openFile(const std::string& name, bool copyUnseekable)
{
    startOver();
    file_.reset(std::fopen(name.c_str(), "rbe"));
    if (!file_)
        return false;
    struct stat st {};
    if (fstat(fileno(file_.get()), &st) == 0)
        id_ = FileId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    if (S_ISREG(st.st_mode))
        opened_ = st;
    if (copyUnseekable && !S_ISREG(st.st_mode))
        failed_ = !spool();
    // The reader reads whole blocks into a buffer of its own.
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);
    return true;
}

// Replaces the open file by an anonymous copy of all its bytes.
bool ByteReader::spool()
{
    FilePtr copy(std::tmpfile());
    if (!copy)
        return false;
    buf_.resize(readBlock);
    size_t n = 0;
    while ((n = std::fread(buf_.data(), 1, readBlock, file_.get())) > 0)
        if (std::fwrite(buf_.data(), 1, n, copy.get()) != n)
            break;
    buf_.clear();
    if (std::ferror(file_.get()) || std::ferror(copy.get()) || std::fflush(copy.get()) != 0)
        return false;
    std::rewind(copy.get());
    file_ = std::move(copy);
    return true;
}

void ByteReader::openMemory(std::string_view bytes)
{
    startOver();
    buf_.assign(bytes.begin(), bytes.end());
}

void ByteReader::openView(std::string_view bytes)
{
    startOver();
    view_ = bytes;
}

void ByteReader::startOver()
{
    file_.reset();
    view_.reset();
    id_.reset();
    opened_.reset();
    buf_.clear();
    next_ = 0;
    bufStart_ = 0;
    pushed_ = -1;
    ended_ = false;
    failed_ = false;
    expired_ = false;
}

std::optional<std::string> ByteReader::changeSinceOpen() const
{
    struct stat now {};
    if (!opened_ || !file_ || fstat(fileno(file_.get()), &now) != 0)
        return std::nullopt;
    if (now.st_size == opened_->st_size && now.st_mtim.tv_sec == opened_->st_mtim.tv_sec &&
        now.st_mtim.tv_nsec == opened_->st_mtim.tv_nsec)
        return std::nullopt;
    return std::to_string(opened_->st_size) + " bytes when opened, " + std::to_string(now.st_size) + " now";
}

bool ByteReader::deadlinePassed()
{
    if (deadline_ && std::chrono::steady_clock::now() >= *deadline_)
        expired_ = true;
    return expired_;
}

size_t ByteReader::fromView(int64_t pos, char* to, size_t n) const
{
    if (pos < 0 || static_cast<uint64_t>(pos) >= view_->size())
        return 0;
    size_t got = std::min(n, view_->size() - static_cast<size_t>(pos));
    std::memcpy(to, view_->data() + pos, got);
    return got;
}

bool ByteReader::refill()
{
    // Once the end of a file is met it is not asked for again (a seek
    // starts over).
    if ((!file_ && !view_) || (file_ && std::feof(file_.get())) || deadlinePassed() || (limit_ && limit_->passed))
        return false;
    bufStart_ += static_cast<int64_t>(buf_.size());
    size_t n = 0;
    if (view_) {
        buf_.resize(viewBlock);
        n = fromView(bufStart_, buf_.data(), viewBlock);
    } else {
        buf_.resize(readBlock);
        n = std::fread(buf_.data(), 1, readBlock, file_.get());
        failed_ = failed_ || std::ferror(file_.get()) != 0;
    }
    buf_.resize(n);
    next_ = 0;
    return n > 0;
}

int64_t ByteReader::tell() const
{
    return bufStart_ + static_cast<int64_t>(next_) - (pushed_ >= 0 ? 1 : 0);
}

size_t ByteReader::readAt(int64_t pos, char* to, size_t n)
{
    if (pos < 0)
        return 0;
    if (view_)
        return fromView(pos, to, n);
    // Before anything is read the first block is: a look at the start then
    // needs no seek, which an input that cannot seek could not make.
    if (file_ && buf_.empty() && bufStart_ == 0)
        refill();
    const int64_t bufEnd = bufStart_ + static_cast<int64_t>(buf_.size());
    // At the end of the file nothing lies past the buffer.
    bool heldWhole = pos + static_cast<int64_t>(n) <= bufEnd || (file_ && std::feof(file_.get()));
    if (!file_ || (pos >= bufStart_ && heldWhole)) {
        if (pos < bufStart_ || pos >= bufEnd)
            return 0;
        size_t got = std::min(n, static_cast<size_t>(bufEnd - pos));
        std::memcpy(to, buf_.data() + (pos - bufStart_), got);
        return got;
    }
    // The file stands at the end of the buffer; it is put back there.
    if (std::fseek(file_.get(), static_cast<long>(pos), SEEK_SET) != 0) {
        failed_ = true;
        return 0;
    }
    size_t got = std::fread(to, 1, n, file_.get());
    failed_ = failed_ || std::ferror(file_.get()) != 0;
    if (std::fseek(file_.get(), static_cast<long>(bufEnd), SEEK_SET) != 0)
        failed_ = true;
    return got;
}

void ByteReader::seek(int64_t pos)
{
    pushed_ = -1;
    ended_ = false;
    if (pos >= bufStart_ && pos <= bufStart_ + static_cast<int64_t>(buf_.size())) {
        next_ = static_cast<size_t>(pos - bufStart_);
        return;
    }
    bool movable = view_ || (file_ && std::fseek(file_.get(), static_cast<long>(pos), SEEK_SET) == 0);
    if (!movable) {
        // Beyond the bytes held, or a file that would not go there: the
        // input ends, and a file that failed to seek is a failed read.
        failed_ = failed_ || file_ != nullptr;
        next_ = buf_.size();
        return;
    }
    buf_.clear();
    next_ = 0;
    bufStart_ = pos;
}

namespace {

// Writes all n bytes at p to fd; false when a write fails.
bool writeAll(int fd, const char* p, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Reads up to n bytes from fd into to, as many as there are before its end;
// a failed read ends it early.
size_t readFull(int fd, char* to, size_t n)
{
    size_t have = 0;
    while (have < n) {
        ssize_t r = ::read(fd, to + have, n - have);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        have += static_cast<size_t>(r);
    }
    return have;
}

// An unnamed temporary file, open for reading and writing.
Descriptor anonymousFile()
{
    FilePtr f(std::tmpfile());
    return Descriptor(f ? fcntl(fileno(f.get()), F_DUPFD_CLOEXEC, 0) : -1);
}

}  // namespace

bool Descriptor::reset()
{
    int old = std::exchange(fd_, -1);
    return old < 0 || !owned_ || ::close(old) == 0;
}

bool TextStream::opened(Descriptor f)
{
    file_ = std::move(f);
    inMemory_ = false;
    used_ = capacity_;
    ok_ = true;
    error_ = 0;
    filled_ = true;
    held_ = 0;
    if (!file_)
        return false;
    makeRoom(bufferSize);
    return true;
}

void TextStream::makeRoom(size_t capacity)
{
    if (!buffer_ || capacity_ != capacity)
        buffer_ = std::make_unique_for_overwrite<char[]>(capacity);
    capacity_ = capacity;
    used_ = 0;
}

bool TextStream::openKept(const std::string& name, bool readBack)
{
    int fd = ::open(name.c_str(), (readBack ? O_RDWR : O_WRONLY) | O_CREAT | O_CLOEXEC, 0666);
    bool ok = adopt(fd);
    kept_ = ok;
    return ok;
}

bool TextStream::adopt(int fd)
{
    file_.reset();
    kept_ = false;
    return opened(Descriptor(fd));
}

bool TextStream::borrow(int fd)
{
    file_.reset();
    kept_ = false;
    if (fd < 0)
        errno = EBADF;
    return opened(Descriptor(fd, false));
}

bool TextStream::adoptNew(int fd)
{
    bool ok = adopt(fd);
    filled_ = false;
    return ok;
}

bool TextStream::createAnonymous()
{
    file_.reset();
    kept_ = false;
    bool ok = opened(anonymousFile());
    filled_ = false;
    return ok;
}

std::optional<FileId> TextStream::id() const
{
    if (!file_)
        return std::nullopt;
    return idOfDescriptor(file_.get());
}

bool TextStream::empty()
{
    held_ = 0;
    if (inMemory_) {
        used_ = 0;
        memory_.clear();
        readPos_ = 0;
        return true;
    }
    if (!file_)
        return true;
    used_ = 0;
    // A file opened kept has not been written: it stands at its start.
    const bool atStart = kept_;
    kept_ = false;
    // A file that has received nothing is empty already: a header that
    // replaces the one before it costs nothing while both stay gathered.
    if (!filled_)
        return true;
    // Only a regular file can be emptied; any other (a pipe, a device)
    // refuses with EINVAL and is left as it is.
    if (ftruncate(file_.get(), 0) != 0) {
        bool other = errno == EINVAL;
        fail(other);
        return other;
    }
    filled_ = false;
    if (!atStart && lseek(file_.get(), 0, SEEK_SET) != 0)
        fail(false);
    return true;
}

void TextStream::discard()
{
    if (!file_)
        return;
    if (kept_)
        used_ = 0;
    else
        empty();
}

bool TextStream::createMemory(size_t spillPast)
{
    file_.reset();
    kept_ = false;
    inMemory_ = true;
    memory_.clear();
    readPos_ = 0;
    ok_ = true;
    error_ = 0;
    held_ = 0;
    spillPast_ = spillPast;
    makeRoom(memoryBufferSize);
    return true;
}

void TextStream::reserveMemory(size_t n)
{
    if (inMemory_)
        memory_.reserve(std::min(n, spillPast_));
}

void TextStream::fail(bool ok)
{
    if (!ok && ok_)
        error_ = errno;
    ok_ = ok_ && ok;
}

bool TextStream::admit(size_t n)
{
    if (!limit_)
        return true;
    if (limit_->passed || held_ + n > limit_->most) {
        limit_->passed = true;
        errno = EFBIG;
        fail(false);
        return false;
    }
    held_ += n;
    return true;
}

void TextStream::spill()
{
    Descriptor f = anonymousFile();
    if (!f || !writeAll(f.get(), memory_.data(), memory_.size())) {
        fail(false);
        memory_.clear();
        return;
    }
    std::string().swap(memory_);
    file_ = std::move(f);
    inMemory_ = false;
    filled_ = true;
    readPos_ = 0;
    makeRoom(bufferSize);
}

std::string TextStream::takeMemory()
{
    drain();
    readPos_ = 0;
    return std::exchange(memory_, {});
}

void TextStream::drain()
{
    if (!isOpen() || used_ == 0)
        return;
    if (!admit(used_)) {
        used_ = 0;
        return;
    }
    if (inMemory_) {
        memory_.append(buffer_.get(), used_);
        used_ = 0;
        if (memory_.size() > spillPast_)
            spill();
        return;
    }
    if (!writeAll(file_.get(), buffer_.get(), used_))
        fail(false);
    used_ = 0;
    filled_ = true;
}

// Fills the buffer and hands it over whole, as often as the bytes fill it:
// every block reaches the file at an offset that is a multiple of the
// buffer's size, which spares the file system the partial pages that
// unaligned blocks would leave at both their ends.
void TextStream::putLarge(std::string_view bytes)
{
    if (!isOpen())
        return;
    while (!bytes.empty()) {
        size_t n = std::min(bytes.size(), capacity_ - used_);
        std::memcpy(buffer_.get() + used_, bytes.data(), n);
        used_ += n;
        bytes.remove_prefix(n);
        if (used_ == capacity_)
            drain();
    }
}

void TextStream::putText(std::string_view text)
{
    while (!text.empty()) {
        const void* lf = std::memchr(text.data(), '\n', text.size());
        if (!lf) {
            putRaw(text);
            return;
        }
        size_t n = static_cast<size_t>(static_cast<const char*>(lf) - text.data());
        putRaw(text.substr(0, n));
        putLineEnd();
        text.remove_prefix(n + 1);
    }
}

void TextStream::rewind()
{
    drain();
    readPos_ = 0;
    if (file_ && lseek(file_.get(), 0, SEEK_SET) != 0)
        fail(false);
}

size_t TextStream::read(char* to, size_t n)
{
    if (inMemory_) {
        size_t got = std::min(n, memory_.size() - readPos_);
        std::memcpy(to, memory_.data() + readPos_, got);
        readPos_ += got;
        return got;
    }
    return file_ ? readFull(file_.get(), to, n) : 0;
}

bool TextStream::appendWhole(TextStream& src)
{
    if (src.file_ && !src.filled_) {
        // All that src holds is in its buffer: it is handed to src's file,
        // and copied from the buffer rather than read back.
        std::string_view held(src.buffer_.get(), src.used_);
        src.drain();
        if (src.ok())
            putRaw(held);
        return src.ok();
    }
    src.rewind();
    if (!src.ok())
        return false;
    if (!isOpen())
        return true;
    if (inMemory_ && src.inMemory_) {
        drain();
        if (!admit(src.memory_.size())) {
            src.memory_.clear();
            return true;
        }
        if (src.memory_.size() > memory_.size()) {
            src.memory_.insert(0, memory_);
            memory_.swap(src.memory_);
        } else {
            memory_ += src.memory_;
        }
        src.memory_.clear();
        src.readPos_ = 0;
        return true;
    }
    // Read straight into the free end of the buffer, so that the blocks
    // stay aligned as putLarge keeps them.
    size_t wanted = 0, n = 0;
    do {
        wanted = capacity_ - used_;
        n = src.read(buffer_.get() + used_, wanted);
        used_ += n;
        if (used_ == capacity_)
            drain();
    } while (n == wanted);
    return true;
}

bool TextStream::close()
{
    drain();
    inMemory_ = false;
    if (!file_)
        return ok_;
    // A stream whose bytes did not all arrive stays open, so that discard
    // can still empty its file.
    if (!ok_)
        return false;
    used_ = capacity_;
    if (!file_.reset())
        fail(false);
    return ok_;
}

}  // namespace qz
