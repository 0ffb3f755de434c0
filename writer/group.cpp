// Groups and rows: the initial state, the text-line form of a row, the split
// of long lines, and the closing of lines and groups.

#include <algorithm>

#include "writer/writer.h"

namespace qz {

namespace {
constexpr std::string_view aboveFmt = "\\+";
constexpr std::string_view baseFmt = "";
constexpr std::string_view belowFmt = "\\-";
}  // namespace

void initGroup(group& g, groupType t)
{
    g.type = t;
    g.fname.clear();
    g.used = 0;
    for (int i = 0; i < rowCount; ++i) {
        row& r = g.Rows[static_cast<size_t>(i)];
        r.line.clear();
        r.pos = r.whPos = 0;
        r.whPtr = 0;
        r.fmt = i < baseRow ? aboveFmt : i == baseRow ? baseFmt : belowFmt;
    }
    // With Supers 1 and Subs 0 even a plain line is written as two rows: row 4, empty, with the
    // prefix \+, and then row 5, the base.
    g.Supers = 1;
    g.Subs = 0;
    g.CurRow = baseRow;
    g.LineSpacing = 1.0;
    g.NewLine = 1;
    g.ColMode = 0;
    g.MathMode = 0;
    g.linesWritten = 0;
}

Writer::Writer(WriterHost& h, const WriterSettings& s) : host(h), settings(s) { initVars(); }

void Writer::initVars()
{
    fontstack[0] = STANDARD;
    fontIndx = 0;
    fontOverflow = 0;
    if (settings.margins)
        setHardMargins(settings.leftMargin, settings.rightMargin);
    initGroup(mainG, MAIN);
    initGroup(noteG, NOTE);
    initGroup(headG, HEAD);
    initGroup(footG, FOOT);
    curGroup = &mainG;
}

void Writer::writeRowText(group& g, std::string_view prefix, std::string_view text)
{
    g.file.putRaw(prefix);
    g.file.putText(text);
    g.file.putLineEnd();
    if (!g.file.ok())
        host.croak("can't write", g.fname);
}

void Writer::flushRow(row& r)
{
    writeRowText(*curGroup, r.fmt, r.line);
    r.line.clear();
    r.whPtr = 0;
    r.pos = r.whPos = 0;
}

// Writes the rows in use from top to bottom and resets the extents. linesWritten rises by one per
// call, even for a split line; moveBack compares it to see whether a line ended.
void Writer::flush()
{
    group& g = *curGroup;
    bool isLong = false;
    for (int i = g.firstRowInUse(); i <= g.lastRowInUse(); ++i)
        isLong = isLong || g.Rows[static_cast<size_t>(i)].pos >= splitColumn;
    if (isLong && settings.splitLongLines)
        splitLine(splitColumn);
    for (int i = g.firstRowInUse(); i <= g.lastRowInUse(); ++i) {
        g.CurRow = i;
        flushRow(g.cur());
    }
    g.NewLine = 1;
    g.CurRow = baseRow;
    g.Supers = 1;
    g.Subs = 0;
    ++g.linesWritten;
}

// Writes the first part of each row in use and leaves the remainder to flush, which must follow:
// pos and whPtr of a cut row are stale until flushRow resets them. With whPtr 70, an 85-byte row
// writes 70 bytes and leaves 15; with whPtr 0 the first part is empty and the whole text remains.
void Writer::splitLine(int pos)
{
    group& g = *curGroup;
    for (int i = g.firstRowInUse(); i <= g.lastRowInUse(); ++i) {
        g.CurRow = i;
        row& r = g.cur();
        // A short row goes out whole here and again, empty, from flush, so both parts have the
        // same rows.
        if (r.pos < pos) {
            flushRow(r);
            continue;
        }
        size_t cut = std::min(r.whPtr, r.line.size());
        writeRowText(g, r.fmt, std::string_view(r.line).substr(0, cut));
        r.line.erase(0, cut);
    }
}

void Writer::endGroup()
{
    if (curGroup->NewLine == 0)
        flush();
    writeRowText(*curGroup, "", "\\=");
}

void Writer::putLine(groupType t, std::string_view text) { writeRowText(*groups()[t], "", text); }

void Writer::startSection(groupType t, std::string_view line)
{
    {
        GroupScope scope(*this, t);
        flushOpenLine();
    }
    // putLine bypasses the row buffers, so the open line has to be out first.
    putLine(t, line);
}

// Writes the open line of a group, if there is one.
void Writer::closeLine(group& g)
{
    curGroup = &g;
    if (g.NewLine == 0) {
        g.CurRow = baseRow;
        setPosition();
        flush();
    }
}

void Writer::flushAllGroups()
{
    // endGroup works on the group that closeLine made current. The main group comes last and so
    // stays current; it gets its end mark even when unused.
    for (group* g : {&noteG, &headG, &footG, &mainG}) {
        if (g->used == 0 && g != &mainG)
            continue;
        closeLine(*g);
        endGroup();
    }
}

}  // namespace qz
