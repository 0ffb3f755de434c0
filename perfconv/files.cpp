// Opening perfconv's streams: the input, the output and the temporary files
// of the three groups. Nothing is created or emptied that would destroy the
// document being read.

#include <cerrno>
#include <cstring>

#include "identity.h"
#include "perfconv.h"

namespace perfconv {

namespace {

using qz::sameFile;

constexpr const char* tempNames[] = {"main.TMP", "note.TMP", "head.TMP"};

bool isTempFile(const Perfconv& s, const std::string& name)
{
    if (s.temps != qz::TempPlace::workingDirectory)
        return false;
    for (const char* t : tempNames)
        if (sameFile(name, t))
            return true;
    return false;
}

// The line that names the system's reason for a failed open.
void messageLine(Perfconv& s, int error) { s.err << '\n' << std::strerror(error); }

void openTemp(Perfconv& s, qz::group& g, std::string_view base, std::string_view kind)
{
    if (!s.w.tempfile(g, base)) {
        messageLine(s, errno);
        s.croak("can't create", kind);
    }
}

}  // namespace

void getFiles(Perfconv& s, const std::vector<std::string>& argv)
{
    const std::string& in = argv[1];
    const std::string& out = argv[2];
    s.inName = in;
    if (!s.inFile.open(in)) {
        messageLine(s, errno);
        s.croak("can't open", in);
    }
    if (isTempFile(s, in))
        s.croak("can't open", in);
    if (sameFile(out, in) || isTempFile(s, out))
        s.croak("can't create", out);
    s.outName = out;
    if (!s.outFile.create(out, false)) {
        messageLine(s, errno);
        s.croak("can't create", out);
    }
    openTemps(s);
}

void openTemps(Perfconv& s)
{
    openTemp(s, s.w.mainG, "main", "temporary text file");
    openTemp(s, s.w.noteG, "note", "temporary note file");
    openTemp(s, s.w.headG, "head", "temporary header file");
}

}  // namespace perfconv
