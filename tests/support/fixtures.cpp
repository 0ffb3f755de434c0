/*
 * Carries the set-up and read-back of the converter tests: input is built in memory, run through a
 * writer or a whole conversion, and the result returned as a string to compare. perfconvBytes
 * takes the full path, with writeFile and readFile using relative names inside a ScratchDir.
 * WriterRig works a level lower: placeText feeds its writer, and written copies a group into a
 * stream for readBack. ScratchDir changes the working directory of the whole process, so tests
 * that use it cannot run in parallel threads.
 */
#include "tests/support/fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "perfconv/perfconv.h"
#include "starconv/starconv.h"
#include <sys/wait.h>

namespace qztest {

namespace fs = std::filesystem;

std::string bytes(std::initializer_list<int> values)
{
    std::string b;
    for (int v : values)
        b += static_cast<char>(v);
    return b;
}

std::string crlfLines(std::initializer_list<std::string_view> lines)
{
    std::string out;
    for (std::string_view l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::string repeated(std::string_view piece, size_t n)
{
    std::string out;
    out.reserve(piece.size() * n);
    for (size_t i = 0; i < n; ++i)
        out += piece;
    return out;
}

size_t occurrences(std::string_view text, std::string_view piece)
{
    size_t n = 0;
    for (size_t i = text.find(piece); i != std::string_view::npos; i = text.find(piece, i + 1))
        ++n;
    return n;
}

bool endsWith(std::string_view s, std::string_view tail)
{
    // The size is compared first because the subtraction would wrap around for an s shorter than
    // tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int64_t complaintTotal(std::string_view err)
{
    int64_t shown = static_cast<int64_t>(occurrences(err, " complaint: "));
    constexpr std::string_view tail = " more complaints not shown";
    size_t end = err.rfind(tail);
    if (end == std::string_view::npos)
        return shown;
    // Without a line feed before it rfind gives npos, and the + 1 wraps to 0, the start of the
    // text. The closing line does not contain " complaint: ", so nothing counts twice: three lines
    // shown and "7 more complaints not shown" make 10.
    size_t start = err.rfind('\n', end) + 1;
    return shown + std::stoll(std::string(err.substr(start, end - start)));
}

std::string fills(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "\\ ";
    return s;
}

void placeText(qz::Writer& w, std::string_view text)
{
    for (char c : text) {
        if (c == ' ') {
            w.doSpace();
            continue;
        }
        w.setPosition();
        w.placeChar(c);
    }
}

std::string written(qz::Writer& w, qz::groupType t)
{
    qz::TextStream copy;
    copy.createAnonymous();
    w.copyGroup(t, copy);
    return readBack(copy);
}

// The explicit 8 is needed: built from the literal alone, the string would stop at the first 0x00,
// after five bytes.
std::string wp5Prefix() { return std::string("\xFFWPC\x10\x00\x00\x00", 8) + std::string(8, '\0'); }

// Filled at program start, in no fixed order against other source files, so no global initialised
// elsewhere may be built from it.
const std::string perfHeader = crlfLines({"\\1qz", "\\U1STANDARD", "\\U4BOLD", "\\U6SYMBOL", "\\U8LINEDRAW", "\\U!UNDERLIN"});

std::string readFile(const fs::path& p)
{
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string readBack(qz::TextStream& s)
{
    s.rewind();
    std::string out;
    char buf[4096];
    size_t n = 0;
    while ((n = s.read(buf, sizeof buf)) > 0)
        out.append(buf, n);
    return out;
}

void writeFile(const fs::path& p, std::string_view bytes)
{
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void makeLink(Link kind, const std::string& target, const std::string& name)
{
    // A symbolic link stores target as text, resolved from the link's own directory; a hard link
    // needs an existing file and throws without one.
    if (kind == Link::symbolic)
        fs::create_symlink(target, name);
    else
        fs::create_hard_link(target, name);
}

std::string plantedName(const PlantedCase& c)
{
    // temp must have at least four characters. A name starting with "foot", a hard link and no
    // target give "foot_hard_dangling".
    return std::string(c.temp, 4) + (c.kind == Link::symbolic ? "_symbolic" : "_hard") + (c.targetExists ? "" : "_dangling");
}

ScratchDir::ScratchDir() : previous_(fs::current_path())
{
    std::random_device rd;
    for (;;) {
        dir_ = fs::temp_directory_path() / ("qztest-" + std::to_string(rd()));
        // create_directory returns false when the directory is already there; another number is
        // then drawn, so two objects never share one.
        if (fs::create_directory(dir_))
            break;
    }
    fs::current_path(dir_);
}

ScratchDir::~ScratchDir()
{
    // The error_code overloads keep a failed clean-up from throwing out of the destructor. The old
    // directory is restored first, so the process is not left standing in a removed one.
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
}

std::vector<std::string> ScratchDir::files() const
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void FakeHost::errorMsg(std::string_view st, int rowNum, int pageNum)
{
    messages += std::string(st) + " row " + std::to_string(rowNum) + " page " + std::to_string(pageNum) + "\n";
}

void FakeHost::croak(std::string_view st1, std::string_view st2)
{
    messages += "error: " + std::string(st1) + " " + std::string(st2) + "\n";
    // The function is declared [[noreturn]], so it has to leave by throwing; the message is
    // recorded before that and can still be checked.
    throw qz::Fatal{2};
}

namespace {
qz::WriterSettings rigSettings(Program program, int margin, int truncate)
{
    // margin and truncate have no effect for starconv.
    if (program == Program::starconv)
        return starconv::writerSettings(qz::TempPlace::anonymous);
    perfconv::Options opt;
    opt.MarginOffset = static_cast<int16_t>(margin);
    opt.Truncate = static_cast<int16_t>(truncate);
    return perfconv::writerSettings(opt, qz::TempPlace::anonymous);
}
}  // namespace

// host is declared before w in the struct, so it is already built when w receives it.
WriterRig::WriterRig(Program program, int margin, int truncate) : w(host, rigSettings(program, margin, truncate))
{
    w.tempfile(qz::MAIN, "main");
    w.tempfile(qz::NOTE, "note");
    w.tempfile(qz::HEAD, "head");
    w.tempfile(qz::FOOT, "foot");
}

Conversion perfconvBytes(std::string_view document, std::vector<std::string> options)
{
    ScratchDir dir;
    writeFile("in.wp", document);
    std::ostringstream err;
    std::vector<std::string> args{"perfconv"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("in.wp");
    args.push_back("out.qz");
    Conversion c;
    c.status = perfconv::run(args, {err, qz::TempPlace::anonymous});
    // Has to be read before dir goes out of scope, which deletes the file.
    c.output = readFile("out.qz");
    c.err = err.str();
    return c;
}

int shell(const std::string& command)
{
    int rc = std::system(command.c_str());
    // -1 covers a shell that was killed by a signal or could not be started, and cannot be
    // mistaken for an exit status, which is 0 to 255.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

bool inCi()
{
    const char* qzCi = std::getenv("QZ_CI");
    const char* ci = std::getenv("CI");
    // QZ_CI counts with any value except empty and "0", so even "false" means CI; the variable CI
    // counts only as exactly "true".
    return (qzCi != nullptr && *qzCi != '\0' && std::string_view(qzCi) != "0") ||
           (ci != nullptr && std::string_view(ci) == "true");
}

bool haveCommand(const std::string& name) { return shell("command -v " + name + " >/dev/null 2>&1") == 0; }

}  // namespace qztest
