#pragma once
// The file layer under the writer and the programs: a buffered byte reader
// for the input documents, and a stream that writes DOS text (every line end
// a CR LF pair) into temporary files and the output document.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// Where the temporary streams of the groups live.
enum class TempPlace {
    workingDirectory,  // the fixed names main.TMP, note.TMP, ... in the current directory
    anonymous,         // unnamed temporary files that vanish when closed (tests, fuzzers)
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Reads an input document byte by byte through a large buffer. Tells the end
// of the input apart from a 0x00 byte, takes one byte back, and can tell and
// set its position. A read error counts as the end of the input.
class ByteReader {
public:
    bool open(const std::string& name);
    void openMemory(std::string_view bytes);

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
    // Gives one byte back; the next get returns it. One byte deep.
    void unget(uint8_t b) { pushed_ = b; }
    // Set when the last get met the end of the input.
    bool atEnd() const { return ended_ && pushed_ < 0; }

    // Offset of the next byte to be read (a byte given back counts as unread).
    int64_t tell() const;
    void seek(int64_t pos);

private:
    bool refill();

    FilePtr file_;
    std::vector<char> buf_;
    size_t next_ = 0;
    int64_t bufStart_ = 0;  // file offset of buf_[0]
    int pushed_ = -1;
    bool ended_ = false;
};

// A stream written as DOS text: each line end (0x0A) goes out as CR LF.
// Write errors are remembered; the owner asks ok() and reports them.
class TextStream {
public:
    // Creates or empties the named file for writing (and reading when
    // readBack is set).
    bool create(const std::string& name, bool readBack);
    // Opens an unnamed temporary file for writing and reading.
    bool createAnonymous();
    bool isOpen() const { return file_ != nullptr; }

    // Text: every 0x0A is written as 0x0D 0x0A.
    void putText(std::string_view text);
    // Bytes written unchanged.
    void putRaw(std::string_view bytes);
    void putLineEnd() { putRaw("\r\n"); }

    bool ok() const { return ok_; }
    // Flushes and goes back to the start for reading.
    void rewind();
    // Reads up to n bytes; returns how many were read.
    size_t read(char* to, size_t n);
    // Flushes and closes; false when the flush or the close failed.
    bool close();

private:
    FilePtr file_;
    bool ok_ = true;
};

}  // namespace qz
