// Opening perfconv's streams: the input, the output and the temporary files
// of the three groups. Files are told apart by identity, so that nothing the
// run reads, nor a temporary file, becomes the output, whatever links lead
// there; the output is emptied only once every check has passed (an input
// of another WordPerfect version leaves it untouched).

#include <cerrno>
#include <cstring>

#include "perfconv/perfconv.h"

namespace perfconv {

namespace {

// The line that names the system's reason for a failed open.
void messageLine(Perfconv& s, int error) { s.err << '\n' << std::strerror(error); }

void openInput(Perfconv& s, const std::string& in)
{
    s.inName = in;
    if (!s.inFile.open(in)) {
        messageLine(s, errno);
        s.croak("can't open", in);
    }
    if (s.inFile.failed())
        s.croak("can't read", in);
    if (s.w.isTempFile(s.inFile.id()))
        s.croak("can't open", in);
}

// Opens the output without emptying it, and refuses it when it is the input
// or a temporary file.
void openOutput(Perfconv& s, const std::string& out)
{
    s.outName = out;
    if (!s.outFile.openKept(out, false)) {
        messageLine(s, errno);
        s.croak("can't create", out);
    }
    std::optional<qz::FileId> id = s.outFile.id();
    if (qz::sameFile(id, s.inFile.id()) || s.w.isTempFile(id)) {
        s.outFile.close();
        s.croak("can't create", out);
    }
}

void openTemp(Perfconv& s, const qz::Writer::GroupTemp& t)
{
    if (!s.w.tempfile(t.g, t.base)) {
        messageLine(s, errno);
        s.croak("can't create", t.kind);
    }
}

}  // namespace

void getFiles(Perfconv& s, const std::vector<std::string>& argv)
{
    openInput(s, argv[1]);
    refuseOtherVersions(s);
    openOutput(s, argv[2]);
    openTemps(s);
    if (!s.outFile.empty())
        s.croak("can't create", s.outName);
}

void openTemps(Perfconv& s)
{
    std::optional<qz::TempFolder::Turn> turn = s.w.tempTurn();
    for (const qz::Writer::GroupTemp& t : s.w.groupTemps())
        openTemp(s, t);
}

}  // namespace perfconv
