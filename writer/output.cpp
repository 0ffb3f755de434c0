// Temporary streams and the assembly of the output document: the document
// header, then the header, note and main groups copied from their temporary
// files.

#include <cstdio>
#include <vector>

#include "writer.h"

namespace qz {

namespace {
// Large blocks, so that copying a group costs a few library calls per
// block of the file's buffer, not one per 512 bytes.
constexpr size_t copyBlock = size_t{1} << 16;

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
    return g.file.create(g.fname, true);
}

// Copies a group's temporary stream whole, block by block, into out.
void Writer::copyGroup(group& g, TextStream& out)
{
    g.file.rewind();
    if (!g.file.ok())
        host.croak("can't write", g.fname);
    std::vector<char> block(copyBlock);
    size_t n = 0;
    do {
        n = g.file.read(block.data(), block.size());
        if (n > 0)
            out.putRaw(std::string_view(block.data(), n));
    } while (n == block.size());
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
