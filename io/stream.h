#pragma once
// The file layer under the writer and the programs: a buffered byte reader
// for the input documents (a file or bytes in memory), and a stream that
// writes DOS text (every line end a CR LF pair) into temporary files and the
// output document, or into memory.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <sys/stat.h>

#include "io/bytes16.h"
#include "io/identity.h"

namespace qz {

// Where the temporary streams of the groups live.
enum class TempPlace {
    workingDirectory,  // the fixed names main.TMP, note.TMP, ... in the current directory
    anonymous,         // unnamed temporary files that vanish when closed (tests, fuzzers)
    memory,            // no file at all: each stream keeps its bytes in memory (the library)
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// An open file descriptor, closed when it goes away unless it is borrowed
// (its owner closes it).
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd, bool owned = true) : fd_(fd), owned_(owned) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)), owned_(other.owned_) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        reset();
        fd_ = std::exchange(other.fd_, -1);
        owned_ = other.owned_;
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes the descriptor held, if it owns one, and holds none; false when
    // the close failed.
    bool reset();

private:
    int fd_ = -1;
    bool owned_ = true;
};

// The most bytes any one stream of a conversion may hold, shared by the
// conversion's streams and its reader: a stream that would pass it drops
// the bytes and sets passed, and the reader then ends the input, so that a
// document that grows without end stops soon after its output is too large.
struct OutputLimit {
    uint64_t most = UINT64_MAX;
    bool passed = false;
};

// Reads an input document byte by byte through a large buffer. Tells the end
// of the input apart from a 0x00 byte, takes one byte back, and can tell and
// set its position. A read or seek error ends the input and is remembered,
// so that the program does not take the bytes before it for the whole
// document.
class ByteReader {
public:
    // Opens the named file. An input that cannot seek (a pipe, a FIFO, a
    // device) is first copied whole into an anonymous temporary file, so
    // that it is read exactly as a file; a failure there is failed().
    bool open(const std::string& name);
    void openMemory(std::string_view bytes);
    // Opens the named file as open does, but never copies it: an input that
    // cannot seek is read as it comes, and a seek or a look far ahead in it
    // is a failed read.
    bool openUncopied(const std::string& name);
    // Reads bytes that stay where they lie (the caller keeps them until the
    // reader is done) through the same buffer as a file, a block at a time.
    void openView(std::string_view bytes);
    // Past the deadline, met when the next block is due, the input ends
    // there and expired() is set: a document that takes too long stops
    // within a block of where it stood.
    void setDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) { deadline_ = deadline; }
    // Once the limit is passed the input ends where the next block is due.
    void stopPast(const OutputLimit* limit) { limit_ = limit; }
    bool expired() const { return expired_; }
    // The file opened by name, as it was before any copy; none for memory.
    const std::optional<FileId>& id() const { return id_; }
    // How a regular file opened by name differs now from when it was opened
    // ("N bytes when opened, M now"), as when it was cut short or rewritten
    // while it was read; none when it is as it was (or is no such file).
    std::optional<std::string> changeSinceOpen() const;

    // The next byte, 0 to 255, or -1 at the end of the input.
    int get()
    {
        if (pushed_ >= 0) {
            // A byte given back lies before the end, even one given back
            // after the end was met.
            int b = pushed_;
            pushed_ = -1;
            ended_ = false;
            return b;
        }
        if (next_ == buf_.size() && !refill()) {
            ended_ = true;
            return -1;
        }
        return static_cast<unsigned char>(buf_[next_++]);
    }
    // Takes the run of bytes that lies in the buffer from the next byte on
    // and that `accept` holds for, at most `most` of them. The run may be
    // empty; it never reaches past the buffer, nor takes a byte given back.
    template <typename Accept>
    std::string_view takeWhile(Accept accept, size_t most = SIZE_MAX)
    {
        if (pushed_ >= 0)
            return {};
        const char* start = buf_.data() + next_;
        const char* end = start + std::min(most, buf_.size() - next_);
        const char* p = start;
        while (p < end && accept(static_cast<unsigned char>(*p)))
            ++p;
        next_ += static_cast<size_t>(p - start);
        return {start, static_cast<size_t>(p - start)};
    }
    // A run of text: the blanks and printable characters, 0x20 to 0x7E,
    // other than the backslash.
    std::string_view takeText() { return takeRun(0xFF); }
    static bool isText(unsigned char b) { return b - 0x20u < 0x5Fu && b != 0x5C; }
    // A run of bytes whose low seven bits are text (isText), as WordStar
    // marks the last letter of a word by its high bit.
    std::string_view takeLowText() { return takeRun(0x7F); }
    // The bytes that lie in the buffer from the next byte on, looked at
    // where they lie; none while a byte is given back.
    std::string_view buffered() const
    {
        if (pushed_ >= 0)
            return {};
        return {buf_.data() + next_, buf_.size() - next_};
    }
    // Takes the first n bytes of what buffered() shows.
    void skip(size_t n) { next_ += std::min(n, buffered().size()); }
    // Takes the bytes of buffered() before the first byte c (all of them
    // when there is none).
    std::string_view takeUntil(char c)
    {
        std::string_view ahead = buffered();
        size_t n = std::min(ahead.find(c), ahead.size());
        skip(n);
        return ahead.substr(0, n);
    }
    // The byte the next get returns, without taking it; -1 at the end.
    int peek()
    {
        if (pushed_ >= 0)
            return pushed_;
        if (next_ == buf_.size() && !refill())
            return -1;
        return static_cast<unsigned char>(buf_[next_]);
    }
    // Gives one byte back; the next get returns it. One byte deep.
    void unget(uint8_t b) { pushed_ = b; }
    // Set when the last get met the end of the input.
    bool atEnd() const { return ended_ && pushed_ < 0; }
    // Set once a read of the file has failed (not merely met its end).
    bool failed() const { return failed_; }

    // Offset of the next byte to be read (a byte given back counts as unread).
    int64_t tell() const;
    void seek(int64_t pos);
    // Copies up to n bytes from the offset pos into to, without moving the
    // reader; returns how many there were. Cheap wherever pos lies, so that
    // a look far ahead costs no more than the bytes it reads.
    size_t readAt(int64_t pos, char* to, size_t n);

private:
    void startOver();
    bool refill();
    bool openFile(const std::string& name, bool copyUnseekable);
    bool spool();
    bool deadlinePassed();
    // Copies up to n bytes of the view from the offset pos.
    size_t fromView(int64_t pos, char* to, size_t n) const;
    // The run of bytes that are text (isText) once the bits outside mask are
    // cleared. Sixteen bytes at a time: the first flag of nonText16 marks
    // the first byte that is not text, so the run ends there without a byte
    // by byte search (and its branch missed at every run's end).
    std::string_view takeRun(uint8_t mask)
    {
        if (pushed_ >= 0)
            return {};
        size_t start = next_;
        while (buf_.size() - next_ >= sizeof(Bytes16)) {
            size_t first = firstSet(nonText16(load16(buf_.data() + next_) & mask));
            next_ += first;
            if (first < sizeof(Bytes16))
                return {buf_.data() + start, next_ - start};
        }
        takeWhile([mask](unsigned char b) { return isText(b & mask); });
        return {buf_.data() + start, next_ - start};
    }

    FilePtr file_;
    std::optional<std::string_view> view_;  // the bytes of openView
    std::optional<FileId> id_;
    std::optional<struct stat> opened_;  // a regular file as it was at open
    std::vector<char> buf_;
    size_t next_ = 0;
    int64_t bufStart_ = 0;  // file offset of buf_[0]
    int pushed_ = -1;
    bool ended_ = false;
    bool failed_ = false;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool expired_ = false;
    const OutputLimit* limit_ = nullptr;
};

// A stream written as DOS text: each line end (0x0A) goes out as CR LF.
// Bytes are gathered in a large buffer of its own and handed to the file in
// big blocks, so that writing a line costs a copy, not a library call per
// piece. Write errors are remembered; the owner asks ok() and reports them.
class TextStream {
public:
    TextStream() = default;
    // What is gathered is written out when the stream goes away unclosed, as
    // after a fatal error: the temporary files left behind hold it all.
    ~TextStream() { drain(); }
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    // Opens the named file for writing (and reading when readBack is set),
    // creating it when missing but not emptying it: its identity can then be
    // compared with the files the run must not harm before any of its bytes
    // is lost. empty() makes it the run's own.
    bool openKept(const std::string& name, bool readBack);
    // Takes over an open descriptor, closed with the stream; false when fd
    // is not one (below 0).
    bool adopt(int fd);
    // Writes to an open descriptor that stays its caller's: the stream
    // never closes it.
    bool borrow(int fd);
    // Takes over the descriptor of a file just created, for writing and
    // reading back: it holds nothing until the stream hands it bytes.
    bool adoptNew(int fd);
    // Opens an unnamed temporary file for writing and reading.
    bool createAnonymous();
    // Opens a stream that keeps everything written in memory; it can be
    // read back like a file, and its bytes taken when it is done. Past
    // spillPast bytes it moves them into an unnamed temporary file and goes
    // on as a file stream, so that its memory stays bounded.
    bool createMemory(size_t spillPast = SIZE_MAX);
    // Holds the stream to the limit from now on (none: no limit).
    void setLimit(OutputLimit* limit) { limit_ = limit; }
    // Makes room in a memory stream for n bytes in all, so that a large
    // document is not copied as it grows; memory not written is not used.
    void reserveMemory(size_t n);
    bool isOpen() const { return static_cast<bool>(file_) || inMemory_; }
    // The bytes a memory stream holds, all that was written; the stream is
    // left empty.
    std::string takeMemory();
    // The file the stream writes; none when it is not open.
    std::optional<FileId> id() const;
    // Drops what is gathered and empties the file (a regular one; other
    // files cannot be emptied and are left), back at its start; false when
    // the emptying failed. A memory stream drops all it holds.
    bool empty();
    // After a fatal error: nothing gathered is written, and the file is
    // emptied, unless it was opened kept and never emptied, when it stays
    // as it was.
    void discard();

    // Text: every 0x0A is written as 0x0D 0x0A.
    void putText(std::string_view text);
    // Bytes written unchanged.
    void putRaw(std::string_view bytes)
    {
        if (bytes.size() < capacity_ - used_) {
            std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
            used_ += bytes.size();
            return;
        }
        putLarge(bytes);
    }
    void putLineEnd() { putRaw("\r\n"); }

    bool ok() const { return ok_; }
    // The system's error number of the first write that failed; 0 when none did.
    int errorCode() const { return error_; }
    // Writes out what is gathered and goes back to the start for reading.
    void rewind();
    // Reads up to n bytes; returns how many were read.
    size_t read(char* to, size_t n);
    // Appends the whole of src, from its start, unchanged; false when src
    // could not be written out first. Write errors here are remembered as
    // for every other write. A memory stream appended to a memory stream
    // hands its bytes over, uncopied where they are the larger part, and is
    // left empty. A src whose file had been handed nothing before is copied
    // from its buffer, not read back.
    bool appendWhole(TextStream& src);
    // Writes out, flushes and closes; false when a write or the close
    // failed. A stream whose writes failed is left open for discard.
    bool close();

private:
    static constexpr size_t bufferSize = size_t{1} << 16;
    // A memory stream's bytes are only copied, so a small buffer costs
    // little; a large one would leave pages of every stream touched.
    static constexpr size_t memoryBufferSize = size_t{1} << 12;

    bool opened(Descriptor f);
    // An empty buffer of `capacity` bytes.
    void makeRoom(size_t capacity);
    void drain();
    // Marks the stream failed unless ok, keeping errno of its first failure.
    void fail(bool ok);
    // Counts n more bytes against the limit; false, and the limit marked
    // passed, when they would pass it.
    bool admit(size_t n);
    // A memory stream's bytes moved into an unnamed temporary file.
    void spill();
    // The bytes that do not fit in what is left of the buffer.
    void putLarge(std::string_view bytes);

    // The file, written with the system's own calls: the stream hands it
    // whole blocks, so a library's buffer would only add a copy of every
    // byte (and, opened on a descriptor, a call to the system).
    Descriptor file_;
    // Bytes written but not yet handed to the file: the first used_ of
    // capacity_. A stream that is not open has no room, so every write
    // takes the path that drops it.
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = bufferSize;
    size_t used_ = bufferSize;
    bool ok_ = true;
    bool kept_ = false;  // opened by openKept and not emptied since
    // The file may hold bytes: some were handed to it, or it was opened
    // with what it held.
    bool filled_ = true;
    // A memory stream: what was handed over, and where reading stands.
    bool inMemory_ = false;
    std::string memory_;
    size_t readPos_ = 0;
    size_t spillPast_ = SIZE_MAX;
    OutputLimit* limit_ = nullptr;
    uint64_t held_ = 0;  // the bytes counted against the limit
    int error_ = 0;
};

}  // namespace qz
