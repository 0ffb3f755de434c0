// Opening starconv's streams: the input, the output named after it and the
// temporary files of the four groups. Files are told apart by identity, so
// that neither the document nor the trick file, nor a temporary file,
// becomes the output, whatever links lead there; the output is emptied only
// once every check has passed.

#include <filesystem>

#include "starconv/starconv.h"

namespace starconv {

using qz::sameFile;

void ws_openInput(Starconv& s, const std::string& name)
{
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec) || !s.inFile.open(name))
        s.croak("can't open", name);
    if (s.inFile.failed())
        s.croak("can't read", name);
    if (s.w.isTempFile(s.inFile.id()))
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
    // One piece, so that the line reaches the terminal in one write.
    s.out << "    Converting to file: " + s.outName + " \n";
    std::optional<qz::FileId> trick = trickFile ? qz::idOfName(*trickFile) : std::nullopt;
    if (s.w.isTempFile(trick))
        s.croak("can't open", *trickFile);
    if (!s.outFile.openKept(s.outName, true))
        s.croak("can't create", s.outName);
    std::optional<qz::FileId> id = s.outFile.id();
    if (sameFile(id, s.inFile.id()) || sameFile(id, trick) || s.w.isTempFile(id)) {
        s.outFile.close();
        s.croak("can't create", s.outName);
    }
}

void ws_openTemps(Starconv& s)
{
    {
        std::optional<qz::TempFolder::Turn> turn = s.w.tempTurn();
        for (const qz::Writer::GroupTemp& t : s.w.groupTemps())
            if (!s.w.tempfile(t.g, t.base))
                s.croak("can't create", t.kind);
    }
    if (!s.outFile.empty())
        s.croak("can't create", s.outName);
}

}  // namespace starconv
