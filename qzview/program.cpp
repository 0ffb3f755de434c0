// The command line of qzview: the form, the output, the messages and the
// exit status.

#include "qzview/program.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "qzview/render.h"
#include "qzview/save.h"

namespace qzview {

namespace {

constexpr std::string_view usageText = "usage: qzview [--html|--text] [-o FILE] DOC";

struct Options {
    bool html = true;
    std::string outPath;
    std::string docPath;
};

std::optional<Options> parseOptions(const std::vector<std::string>& args)
{
    Options o;
    bool haveDoc = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--html") {
            o.html = true;
        } else if (a == "--text") {
            o.html = false;
        } else if (a == "-o") {
            if (++i == args.size())
                return std::nullopt;
            o.outPath = args[i];
        } else if (a.size() > 1 && a[0] == '-') {
            return std::nullopt;
        } else if (!haveDoc) {
            o.docPath = a;
            haveDoc = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveDoc)
        return std::nullopt;
    return o;
}

std::optional<std::string> readWhole(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        errno = EISDIR;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in)
        return std::nullopt;
    return bytes;
}

// The file name without its folders: the page's title.
std::string baseName(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Renders the document and writes the rendering; the exit status.
int render(const Options& o, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> doc = readWhole(o.docPath);
    if (!doc) {
        err << "qzview: cannot read " << o.docPath << ": " << std::strerror(errno) << std::endl;
        return 2;
    }
    Rendering r = o.html ? renderHtml(*doc, baseName(o.docPath)) : renderText(*doc);
    if (!r.ok) {
        err << "qzview: " << o.docPath << ": " << r.message << std::endl;
        return 2;
    }
    if (!r.message.empty())
        err << "qzview: " << o.docPath << ": " << r.message << std::endl;
    if (o.outPath.empty()) {
        out << r.output;
        out.flush();
        if (!out) {
            err << "qzview: cannot write the standard output" << std::endl;
            return 2;
        }
        return 0;
    }
    if (std::optional<std::string> why = saveOutput(o.outPath, r.output, o.docPath)) {
        err << "qzview: cannot write " << o.outPath << ": " << *why << std::endl;
        return 2;
    }
    return 0;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::optional<Options> o = parseOptions(args);
    if (!o) {
        err << usageText << std::endl;
        return 1;
    }
    try {
        return render(*o, out, err);
    } catch (const std::bad_alloc&) {
        err << "qzview: " << o->docPath << ": not enough memory to render it" << std::endl;
        return 2;
    }
}

}  // namespace qzview
