// Temporary streams and the assembly of the output document: a header, then
// the groups copied from their temporary files.

#include "writer/writer.h"

namespace qz {

namespace {
std::string tempName(std::string_view tempname) { return std::string(tempname) + ".TMP"; }

// A group kept in memory goes on in an unnamed temporary file past this
// many bytes, so that no document holds more than a few of them in memory.
constexpr size_t memorySpillPast = size_t{4} << 20;
}  // namespace

bool Writer::tempfile(groupType t, std::string_view tempname)
{
    group& g = *groups()[t];
    g.fname = tempName(tempname);
    if (settings.temps == TempPlace::anonymous)
        return g.file.createAnonymous();
    if (settings.temps == TempPlace::memory)
        return g.file.createMemory(memorySpillPast);
    return g.file.adoptNew(tempFolder.replace(g.fname));
}

std::optional<TempFolder::Turn> Writer::tempTurn()
{
    if (settings.temps != TempPlace::workingDirectory)
        return std::nullopt;
    return std::optional<TempFolder::Turn>(std::in_place, tempFolder);
}

std::span<const Writer::GroupTemp> Writer::groupTemps() const
{
    static constexpr GroupTemp temps[] = {
        {MAIN, "main", "temporary text file"},
        {NOTE, "note", "temporary note file"},
        {HEAD, "head", "temporary header file"},
        {FOOT, "foot", "temporary footer file"},
    };
    return std::span(temps).first(static_cast<size_t>(settings.groupCount));
}

bool Writer::isTempFile(const std::optional<FileId>& id)
{
    if (!id || settings.temps != TempPlace::workingDirectory)
        return false;
    for (const GroupTemp& t : groupTemps())
        if (tempFolder.entry(tempName(t.base)) == id)
            return true;
    return false;
}

void Writer::copyGroup(groupType t, TextStream& out)
{
    group& g = *groups()[t];
    if (!out.appendWhole(g.file))
        host.croak("can't write", g.fname);
}

void Writer::writeDocument(TextStream& outFile, std::string_view outName, std::string_view header,
                           std::span<const groupType> sections)
{
    outFile.putText(header);
    for (groupType t : sections)
        if (groups()[t]->used)
            copyGroup(t, outFile);
    copyGroup(MAIN, outFile);
    if (!outFile.close())
        host.croak("can't write", outName);
    removeTemps();
}

// Closes every temporary stream and removes its file, unless another run
// has since put a file of its own under the name.
void Writer::removeTemps()
{
    std::optional<TempFolder::Turn> turn = tempTurn();
    for (int i = 0; i < settings.groupCount; ++i) {
        group& g = *groups()[static_cast<size_t>(i)];
        std::optional<FileId> id = g.file.id();
        g.file.close();
        if (settings.temps == TempPlace::workingDirectory && id)
            tempFolder.removeIfStill(g.fname, *id);
    }
}

}  // namespace qz
