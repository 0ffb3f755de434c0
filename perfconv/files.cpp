// Opening perfconv's files: the input and the output named on the command
// line, and the temporary files of the three groups. Files are told apart by
// identity, so that nothing the run reads, nor a temporary file, becomes the
// output, whatever links lead there; the output is emptied only once every
// check has passed (an input of another WordPerfect version leaves it
// untouched).

#include <cerrno>
#include <cstring>

#include "perfconv/perfconv.h"

namespace perfconv {

namespace {

// The line that names the system's reason for a failed open.
void messageLine(qz::ConverterHost& s, int error) { s.err << '\n' << std::strerror(error); }

void openTemp(Perfconv& s, const qz::Writer::GroupTemp& t)
{
    if (!s.w.tempfile(t.g, t.base)) {
        messageLine(s, errno);
        s.croak("can't create", t.kind);
    }
}

}  // namespace

void FileEnds::openInput(qz::ConverterHost& host)
{
    host.inName = in_;
    if (!host.inFile.open(in_)) {
        messageLine(host, errno);
        host.croak("can't open", in_);
    }
    host.checkOpenedInput(in_);
}

// Opens the output without emptying it, and refuses it when it is the input
// or a temporary file.
void FileEnds::openOutput(qz::ConverterHost& host)
{
    host.outName = out_;
    if (!host.outFile.openKept(out_, false)) {
        messageLine(host, errno);
        host.croak("can't create", out_);
    }
    host.refuseOutput();
}

void openTemps(Perfconv& s)
{
    std::optional<qz::TempFolder::Turn> turn = s.w.tempTurn();
    for (const qz::Writer::GroupTemp& t : s.w.groupTemps())
        openTemp(s, t);
}

}  // namespace perfconv
