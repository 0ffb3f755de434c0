#pragma once
// Shared test helpers: a fake host for the writer, scratch directories,
// whole-file helpers and in-process conversions.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "io/stream.h"
#include "writer/host.h"
#include "writer/writer.h"

namespace qztest {

// Bytes from a list of values, so that 0x00 and codes stand inline (a "\x.."
// escape would run on into the hex digits after it).
std::string bytes(std::initializer_list<int> values);

// Joins lines, each followed by CR LF, as they stand in a Quazel document.
std::string crlfLines(std::initializer_list<std::string_view> lines);

// The piece written n times over.
std::string repeated(std::string_view piece, size_t n);

// How many places in text begin with piece, overlapping places included.
size_t occurrences(std::string_view text, std::string_view piece);

// Whether s ends with tail.
bool endsWith(std::string_view s, std::string_view tail);

// How many complaints a run made: the complaint lines shown, and those
// that the closing line "N more complaints not shown" counts.
int64_t complaintTotal(std::string_view err);

// n fixed blanks, "\ " each: the fill of a base row up to a margin.
std::string fills(int n);

// Places text in the writer's current row: letters take a column each,
// blanks are breakable spaces.
void placeText(qz::Writer& w, std::string_view text);

// Everything a group of the writer has written to its stream so far.
std::string written(qz::Writer& w, qz::groupType t);

// The smallest WordPerfect 5.0 prefix: the mark, WPC and the offset 16 of
// the document area, padded to it with zeros.
std::string wp5Prefix();

// The six lines that open every perfconv document.
extern const std::string perfHeader;

std::string readFile(const std::filesystem::path& p);
// Writes out what the stream gathered and reads it all back from the start.
std::string readBack(qz::TextStream& s);
void writeFile(const std::filesystem::path& p, std::string_view bytes);

// How a name is made to reach a file.
enum class Link {
    symbolic,  // a symbolic link to the target, which need not exist
    hard,      // a second name of the target
};
void makeLink(Link kind, const std::string& target, const std::string& name);

// One link made for a test: name made to reach target.
struct LinkStep {
    Link kind;
    const char* target;
    const char* name;
};

// A link planted at a temporary name, to a file that exists or does not.
struct PlantedCase {
    const char* temp;
    Link kind;
    bool targetExists;
};
// A test name for a planted link: "main_symbolic", "foot_hard", ...
std::string plantedName(const PlantedCase& c);

// A fresh directory that is the working directory while the object lives.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return dir_; }
    // The names of the files in the directory, sorted.
    std::vector<std::string> files() const;

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// A host that records what the writer says.
class FakeHost : public qz::WriterHost {
public:
    void errorMsg(std::string_view st, int rowNum, int pageNum) override;
    [[noreturn]] void croak(std::string_view st1, std::string_view st2) override;

    std::string messages;  // complaints and errors, one per line
};

// The program whose writer a rig makes.
enum class Program { perfconv, starconv };

// A writer on a fake host with its group streams opened anonymously, set
// up as the program sets up its own (perfconv with the options -m and -t).
struct WriterRig {
    explicit WriterRig(Program program = Program::perfconv, int margin = 10, int truncate = 0);
    WriterRig(const WriterRig&) = delete;
    WriterRig& operator=(const WriterRig&) = delete;
    std::string written(qz::groupType t) { return qztest::written(w, t); }

    FakeHost host;
    qz::Writer w;
};

struct Conversion {
    int status = -1;
    std::string output;  // the output document
    std::string err;     // what went to standard error
};

// Converts a document with perfconv in-process, in a scratch directory and
// with anonymous temporary streams. options are placed before the names.
Conversion perfconvBytes(std::string_view document, std::vector<std::string> options = {});

// Whether this build runs under AddressSanitizer, which makes runs slower and
// their memory larger.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif

// Runs a command through the shell and returns its exit status.
int shell(const std::string& command);

// Whether the tests run in CI: QZ_CI (which .ci/run sets) or CI set to
// "true". There a test whose tool is missing fails instead of skipping.
bool inCi();

// Whether a command is on the PATH.
bool haveCommand(const std::string& name);

}  // namespace qztest

// Ends the test when a tool it needs is missing: skipped with the message on
// a developer's machine, failed in CI, where scripts/install-deps should have
// installed it.
#define QZ_NEED_TOOL(present, message)                                                                  \
    do {                                                                                                \
        if (!(present)) {                                                                               \
            if (qztest::inCi())                                                                         \
                FAIL() << (message) << " (in CI every tool must be there: scripts/install-deps)";       \
            GTEST_SKIP() << (message);                                                                  \
        }                                                                                               \
    } while (false)
