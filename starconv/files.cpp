// Opening starconv's streams: the input, the output named after it and the
// temporary files of the four groups. Nothing is created or emptied that
// would destroy a file the run still has to read.

#include <filesystem>

#include "identity.h"
#include "starconv.h"

namespace starconv {

namespace {

using qz::sameFile;

struct TempSpec {
    qz::groupType g;
    std::string_view base;
    std::string_view kind;  // named in the error when it cannot be created
};

constexpr TempSpec tempStreams[] = {
    {qz::MAIN, "main", "temporary text file"},
    {qz::NOTE, "note", "temporary note file"},
    {qz::HEAD, "head", "temporary header file"},
    {qz::FOOT, "foot", "temporary footer file"},
};

// Whether a file would be emptied when the temporary files are created.
bool isTempFile(const Starconv& s, const std::string& name)
{
    if (s.temps != qz::TempPlace::workingDirectory)
        return false;
    for (const TempSpec& t : tempStreams)
        if (sameFile(name, std::string(t.base) + ".TMP"))
            return true;
    return false;
}

}  // namespace

void ws_openInput(Starconv& s, const std::string& name)
{
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec) || !s.inFile.open(name) || isTempFile(s, name))
        s.croak("can't open", name);
}

// The input's file name up to its first '.' after the first character, with
// ".QZD"; the directory part stays as it is.
std::string ws_outName(const std::string& inName)
{
    size_t slash = inName.rfind('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = inName.find('.', nameStart + 1);
    return inName.substr(0, dot) + ".QZD";
}

void ws_openOutput(Starconv& s, const std::string& inName, const std::string* trickFile)
{
    s.outName = ws_outName(inName);
    s.out << "    Converting to file: " << s.outName << " \n";
    if (sameFile(s.outName, inName) || (trickFile && sameFile(s.outName, *trickFile)))
        s.croak("can't create", s.outName);
    if (trickFile && isTempFile(s, *trickFile))
        s.croak("can't open", *trickFile);
    if (!s.outFile.create(s.outName, true))
        s.croak("can't create", s.outName);
}

void ws_openTemps(Starconv& s)
{
    for (const TempSpec& t : tempStreams)
        if (!s.w.tempfile(t.g, t.base))
            s.croak("can't create", t.kind);
}

}  // namespace starconv
