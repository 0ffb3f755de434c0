// Opening starconv's files: the document named on the command line, the
// output named after it and the temporary files of the four groups. Files
// are told apart by identity, so that neither the document nor the trick
// file, nor a temporary file, becomes the output, whatever links lead
// there; the output is emptied only once every check has passed.

#include <filesystem>

#include "starconv/starconv.h"

namespace starconv {

void FileEnds::openInput(qz::ConverterHost& host)
{
    host.inName = document_;
    std::error_code ec;
    if (std::filesystem::is_directory(document_, ec) || !host.inFile.open(document_))
        host.croak("can't open", document_);
    host.checkOpenedInput(document_);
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

// Announces and opens the output, not yet emptied. The trick macro file of
// a trick mode is checked too: no file still to be read may become the
// output or be replaced by a temporary file.
void FileEnds::openOutput(qz::ConverterHost& host)
{
    host.outName = ws_outName(document_);
    // One piece, so that the line reaches the terminal in one write.
    static_cast<Starconv&>(host).out << "    Converting to file: " + host.outName + " \n";
    bool trick = opt_.reading == Options::Reading::trick;
    std::optional<qz::FileId> trickId = trick ? qz::idOfName(opt_.trickFile) : std::nullopt;
    if (host.w.isTempFile(trickId))
        host.croak("can't open", opt_.trickFile);
    if (!host.outFile.openKept(host.outName, true))
        host.croak("can't create", host.outName);
    host.refuseOutput(trickId);
}

void ws_openTemps(Starconv& s)
{
    std::optional<qz::TempFolder::Turn> turn = s.w.tempTurn();
    for (const qz::Writer::GroupTemp& t : s.w.groupTemps())
        if (!s.w.tempfile(t.g, t.base))
            s.croak("can't create", t.kind);
}

}  // namespace starconv
