// The command line of qzview: the form, the output, the messages and the
// exit status.

#include "qzview/program.h"

#include <CLI/CLI.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "cli/gnu.h"
#include "qzview/render.h"
#include "qzview/save.h"

namespace qzview {

namespace {

constexpr const char* versionText = "qzview 1.0";
// Stands for standard input as DOC and for standard output after -o. The two are handled apart:
// parseOptions turns the output's dash into an empty path, while docPath keeps it for readWhole,
// docName and documentStatus to test.
constexpr std::string_view standardStream = "-";

// Filled by parseOptions and only read by render. The defaults are what a command line with just
// DOC gives: the reading view as a web page on standard output.
struct Options {
    bool html = true;
    View view = View::reading;
    std::string outPath;  // empty: standard output
    std::string docPath;  // "-": standard input
};

// Reads the options; none after --help, --version or a usage error, whose
// exit status is then in `status`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                                    int& status)
{
    CLI::App app{"Shows a Quazel document as a web page (the reading view or the page view) or as plain text.",
                 "qzview"};
    qzcli::useGnuMessages(app);
    Options o;
    bool html = false;
    bool text = false;
    std::string view = "reading";
    app.add_flag("--html", html, "a web page (the default)");
    // Naming both --html and --text is a parse error, so it ends with status 1.
    app.add_flag("--text", text, "UTF-8 plain text, for diff and comparisons")->excludes("--html");
    app.add_option("--view", view,
                   "the page's view: reading (paragraphs joined, headers at the top of their page) or page "
                   "(every row as written, in its columns)")
        ->option_text("VIEW")
        ->check(CLI::IsMember({"reading", "page"}));
    app.add_option("-o,--output", o.outPath, "write to FILE instead of standard output (- standard output)")
        ->option_text("FILE");
    app.add_option("DOC", o.docPath, "the Quazel document, or - for standard input")->required();
    app.set_version_flag("--version", versionText);
    app.footer("Exit status: 0 rendered, 1 a usage error, 2 a document that cannot be read or an output that "
               "cannot be written.");
    // CLI11 takes the arguments of a vector from its back, so they are handed over last first:
    // "--text a.qz" goes in as "a.qz", "--text".
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports help and version requests as parse errors too. exit() prints the matching
        // text and gives 0 for those two; its other codes are folded into 1, since 2 is kept for
        // documents and outputs.
        status = app.exit(e, out, err) == 0 ? 0 : 1;
        return std::nullopt;
    }
    // Only the --text flag decides the form; --html merely names the default and clashes with
    // --text.
    o.html = !text;
    o.view = view == "page" ? View::page : View::reading;
    if (o.outPath == standardStream)
        o.outPath.clear();
    return o;
}

// Reads the document's bytes unchanged, CR LF line ends included. An empty file gives an empty
// string, not nullopt, and on nullopt render words its message from errno.
std::optional<std::string> readWhole(const std::string& path)
{
    if (path == standardStream) {
        std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        if (std::cin.bad())
            return std::nullopt;
        return bytes;
    }
    std::error_code ec;
    // Tested before opening, because opening a directory for reading can succeed on some systems.
    // No system call has failed here, so errno is set by hand for render's message. A missing path
    // is not a directory and goes on to fail at the open.
    if (std::filesystem::is_directory(path, ec)) {
        errno = EISDIR;
        return std::nullopt;
    }
    // Opened at its end so that tellg gives the size and the buffer is allocated once.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    // A read that comes up short sets the fail state, so a file that shrank after it was measured
    // counts as unreadable instead of ending in zero bytes.
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in)
        return std::nullopt;
    return bytes;
}

// The name a message and the page's title give the document.
std::string docName(const std::string& path)
{
    return path == standardStream ? "standard input" : path;
}

// The document's file as it stands (standard input's, where that is one).
std::optional<struct stat> documentStatus(const std::string& path)
{
    struct stat st {};
    // Standard input is looked up by its descriptor, so with "qzview - < a.qz" this is the status
    // of a.qz itself.
    bool found = path == standardStream ? fstat(STDIN_FILENO, &st) == 0 : stat(path.c_str(), &st) == 0;
    return found ? std::make_optional(st) : std::nullopt;
}

// The file name without its folders: the page's title.
std::string baseName(const std::string& path)
{
    // "docs/a.qz" gives "a.qz"; a name without a slash, such as "standard input", comes back
    // whole.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Renders the document and writes the rendering; the exit status.
int render(const Options& o, std::ostream& out, std::ostream& err)
{
    std::string name = docName(o.docPath);
    std::optional<std::string> doc = readWhole(o.docPath);
    if (!doc) {
        err << "qzview: " << name << ": " << std::strerror(errno) << std::endl;
        return 2;
    }
    // The plain text takes neither title nor view, so --view changes nothing with --text.
    Rendering r = o.html ? renderHtml(*doc, baseName(name), o.view) : renderText(*doc);
    if (!r.ok) {
        err << "qzview: " << name << ": " << r.message << std::endl;
        return 2;
    }
    // A message beside a good result is a note on damaged parts: it goes to the error stream, and
    // the rendering is still written with status 0.
    if (!r.message.empty())
        err << "qzview: " << name << ": " << r.message << std::endl;
    if (o.outPath.empty()) {
        out << r.output;
        // Flushed before the test, so that a write failing only when the buffer empties, as on a
        // full disk, still turns the status into 2.
        out.flush();
        if (!out) {
            err << "qzview: standard output: " << std::strerror(errno) << std::endl;
            return 2;
        }
        return 0;
    }
    // saveOutput gives the reason when it fails and nothing when it succeeds.
    if (std::optional<std::string> why = saveOutput(o.outPath, r.output, documentStatus(o.docPath))) {
        err << "qzview: " << o.outPath << ": " << *why << std::endl;
        return 2;
    }
    return 0;
}

}  // namespace

// parseOptions either yields options for render or has already printed its text and set the status
// to return.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    int status = 0;
    std::optional<Options> o = parseOptions(args, out, err, status);
    if (!o)
        return status;
    // Document and rendering are both held whole in memory, so a very large document can exhaust
    // it; that ends as status 2 with a message, not as an uncaught exception.
    try {
        return render(*o, out, err);
    } catch (const std::bad_alloc&) {
        err << "qzview: " << docName(o->docPath) << ": not enough memory to render it" << std::endl;
        return 2;
    }
}

}  // namespace qzview
