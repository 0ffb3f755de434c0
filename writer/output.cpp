// Temporary streams and the assembly of the output document: the document
// header, then the header, note and main groups copied from their temporary
// files.

#include <cstdio>

#include "writer.h"

namespace qz {

namespace {
constexpr std::string_view documentHeader =
    "\\1qz\n"
    "\\U1STANDARD\n"
    "\\U4BOLD\n"
    "\\U6SYMBOL\n"
    "\\U8LINEDRAW\n"
    "\\U!UNDERLIN\n";
}  // namespace

bool Writer::tempfile(groupType t, std::string_view tempname)
{
    group& g = *groups()[t];
    g.fname = std::string(tempname) + ".TMP";
    if (settings.temps == TempPlace::anonymous)
        return g.file.createAnonymous();
    return g.file.create(g.fname, true);
}

void Writer::copyGroup(groupType t, TextStream& out)
{
    group& g = *groups()[t];
    if (!out.appendWhole(g.file))
        host.croak("can't write", g.fname);
}

void Writer::mergeFiles(TextStream& outFile, std::string_view outName)
{
    flushAllGroups();
    outFile.putText(documentHeader);
    if (headG.used)
        copyGroup(HEAD, outFile);
    if (noteG.used)
        copyGroup(NOTE, outFile);
    copyGroup(MAIN, outFile);
    if (!outFile.close())
        host.croak("can't write", outName);
    removeTemps();
}

void Writer::removeTemps()
{
    for (int i = 0; i < settings.groupCount; ++i) {
        group& g = *groups()[static_cast<size_t>(i)];
        g.file.close();
        if (settings.temps == TempPlace::workingDirectory && !g.fname.empty())
            std::remove(g.fname.c_str());
    }
}

}  // namespace qz
