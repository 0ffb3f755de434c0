/*
 * Gives the fuzz targets scratch files and judges how a conversion ended. A target may write its
 * input below scratchDir(), run a converter and read the output back. It then passes status,
 * output and error text to expectSane, which holds them against the Program from perfconv() or
 * starconv(). A broken expectation ends in std::abort, so expectSane returns only when its checks
 * hold.
 */
#include "fuzz/harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace qzfuzz {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "\nqzfuzz: %s\n", why);
    // std::abort runs no destructors, so the scratch directory and the files in it outlive a
    // failed check.
    std::abort();
}

fs::path scratchBase()
{
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec))
        return "/dev/shm";
    return fs::temp_directory_path();
}

// Owns the directory and removes it with everything in it at the end.
class Scratch {
public:
    Scratch()
    {
        std::random_device rd;
        // create_directory returns false for a name that already exists, so another random number
        // is tried until the directory is newly made here.
        do
            path_ = (scratchBase() / ("qzfuzz-" + std::to_string(getpid()) + "-" + std::to_string(rd()))).string();
        while (!fs::create_directory(path_));
    }
    ~Scratch()
    {
        // An exception leaving a destructor would end the process, so a failed removal is ignored.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

bool lineEndsAreCrLf(std::string_view text)
{
    // In "a\r\nb\n" the line feed at 2 follows a CR but the one at 4 follows 'b', so the answer is
    // false. Text without a line feed passes.
    for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
        if (i == 0 || text[i - 1] != '\r')
            return false;
    return true;
}

}  // namespace

const std::string& scratchDir()
{
    static const Scratch dir;
    return dir.path();
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("cannot write the input document");
}

std::string readFile(const std::string& path)
{
    // A file that cannot be opened reads as empty, so a run that left no output file passes for
    // one with empty output.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string_view asText(const uint8_t* data, size_t size)
{
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

const Program& perfconv()
{
    // A prefix of another WordPerfect version is refused before anything is written.
    static const Program p{"\\1qz\r\n",
                           {"too many superscripts", "too many subscripts", "WordPerfect for Macintosh, not 4.2 or 5.x:",
                            "WordPerfect, unknown version "}};
    return p;
}

const Program& starconv()
{
    // fatalErrors only refers to its array, which lives as long as this static object.
    static const Program p{"\\1qz Version 3.10\r\n",
                           {"too many superscripts", "too many subscripts", "too many nested font changes",
                            "popped too many fonts", "too many trickmacros"}};
    return p;
}

namespace {

bool isDocumentError(const Program& program, std::string_view err)
{
    // In "\nperfconv error: too many subscripts" the mark starts at 9 and is 8 characters long, so
    // the message begins at 17. Only its start is compared, as details may follow.
    size_t at = err.rfind(" error: ");
    if (at == std::string_view::npos)
        return false;
    std::string_view message = err.substr(at + 8);
    for (std::string_view e : program.fatalErrors)
        if (message.starts_with(e))
            return true;
    return false;
}

void expectWholeDocument(const Program& program, std::string_view output)
{
    constexpr std::string_view lastLine = "\\=\r\n";
    if (!output.starts_with(program.firstLine))
        fail("a finished conversion lacks the document's first line");
    if (!output.ends_with(lastLine))
        fail("a finished conversion lacks the closing \\= line");
    if (!lineEndsAreCrLf(output))
        fail("a line end of the output is not CR LF");
    if (output.find('\0') != std::string_view::npos)
        fail("a 0x00 byte in the output");
}

}  // namespace

void expectSane(const Program& program, const Outcome& o, bool usageAllowed)
{
    switch (o.status) {
    case 0:
        expectWholeDocument(program, o.output);
        break;
    case 1:
        // For status 1 neither the output nor the error text is looked at.
        if (!usageAllowed)
            fail("a usage error without options");
        break;
    case 2:
        if (!isDocumentError(program, o.err))
            fail("a fatal error that no document may cause");
        if (!o.output.empty())
            fail("a fatal error left output behind");
        break;
    default:
        fail("an exit status other than 0, 1 or 2");
    }
}

}  // namespace qzfuzz
