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

bool Writer::tempfile(group& g, std::string_view tempname)
{
    g.fname = std::string(tempname) + ".TMP";
    if (settings.temps == TempPlace::anonymous)
        return g.file.createAnonymous();
    if (settings.temps == TempPlace::memory)
        return g.file.createMemory();
    return g.file.create(g.fname, true);
}

// Copies a group's temporary stream whole, block by block, into out.
void Writer::copyGroup(group& g, TextStream& out)
{
    if (!out.appendWhole(g.file))
        host.croak("can't write", g.fname);
}

void Writer::mergeFiles(TextStream& outFile, std::string_view outName)
{
    flushAllGroups();
    outFile.putText(documentHeader);
    if (headG.used)
        copyGroup(headG, outFile);
    if (noteG.used)
        copyGroup(noteG, outFile);
    copyGroup(mainG, outFile);
    if (!outFile.close())
        host.croak("can't write", outName);
    removeTemps();
}

void Writer::removeTemps()
{
    for (int i = 0; i < groupCount(); ++i) {
        group& g = *allGroups()[static_cast<size_t>(i)];
        g.file.close();
        if (settings.temps == TempPlace::workingDirectory && !g.fname.empty())
            std::remove(g.fname.c_str());
    }
}

}  // namespace qz
