// Layout codes of a WordPerfect 4.2 document. Each handler reads the rest of
// its code; the codes that carry text hand it back to the dispatcher.

#include "wp42/layout.h"

#include <algorithm>

#include "wp42/operands.h"
#include "wp42/trans4.h"

namespace perfconv {

namespace {
constexpr uint8_t marginSetCode = 0xC0;
constexpr uint8_t spacingSetCode = 0xC1;
constexpr uint8_t marginReleaseCode = 0xC2;
constexpr uint8_t centerCode = 0xC3;
constexpr uint8_t flushRightCode = 0xC4;
constexpr uint8_t indentLeftCode = 0xCC;
constexpr uint8_t newPageCode = 0xDC;
constexpr uint8_t indentBothCode = 0xE0;
constexpr uint8_t tabSetCode = 0xF1;
constexpr uint8_t summaryCode = 0xF2;
constexpr uint8_t endOfCenter = 0x83;
constexpr uint8_t endOfFlushRight = 0x84;
constexpr uint8_t dotLeader = 0x8A;
constexpr uint8_t hardPageBreak = 0x8C;
constexpr char formFeed = 0x0C;

// Whether the row's text ends in a one-column fill "\ " or tab mark "\[".
// The pair counts only where its backslash surely begins the escape: not
// after a backslash (the end of a doubled one) and not after "\F" (a note
// mark whose identifier is a backslash).
bool endsInFill(const qz::row& r)
{
    const std::string& t = r.line;
    size_t n = t.size();
    if (r.pos <= 0 || n < 2 || t[n - 2] != '\\' || (t[n - 1] != ' ' && t[n - 1] != '['))
        return false;
    if (n >= 3 && t[n - 3] == '\\')
        return false;
    return !(n >= 4 && t[n - 4] == '\\' && t[n - 3] == 'F');
}

// Takes back up to `space` columns of fills and tab marks from the end of
// the row. Anything else (text, escapes of other kinds) stays where it is,
// so no escape is split and nothing is cut before the start of the row.
void cutBack(qz::row& r, int space)
{
    while (space > 0 && endsInFill(r)) {
        r.line.resize(r.line.size() - 2);
        --r.pos;
        --space;
    }
    r.whPtr = std::min(r.whPtr, r.line.size());
    r.whPos = std::min(r.whPos, r.pos);
}

bool isByte(int16_t c, uint8_t b) { return static_cast<uint8_t>(c) == b; }

// Translates the text that follows a code up to its end byte (consumed) or
// the end of the input.
template <typename IsEnd>
void translateText(Perfconv& s, IsEnd isEnd)
{
    for (;;) {
        int16_t c = s.nextchar();
        if (s.atEnd() || isEnd(c))
            return;
        translate4Run(s, c);
    }
}
}  // namespace

void doMarginSet(Perfconv& s)
{
    skipBytes(s, 2);
    qz::Writer& w = s.w;
    w.hardLmargin = readColumn(s);
    w.hardRmargin = readColumn(s);
    w.softLmargin = w.lMargin = w.hardLmargin;
    w.softRmargin = w.rMargin = w.hardRmargin;
    checkClose(s, marginSetCode, "bad margin-set sequence");
}

void doSpacingSet(Perfconv& s)
{
    skipBytes(s, 1);
    qz::group& g = *s.w.curGroup;
    g.LineSpacing = std::max(readSigned(s) / 2.0, 1.0);
    checkClose(s, spacingSetCode, "bad spacing-set sequence");
    s.w.updateLineSpace();
}

void doMarginRelease(Perfconv& s)
{
    s.w.lMargin -= readSigned(s);
    checkClose(s, marginReleaseCode, "bad margin release sequence");
}

void doIndentLeft(Perfconv& s)
{
    skipBytes(s, 1);
    s.w.softLmargin = s.w.lMargin = readColumn(s);
    checkClose(s, indentLeftCode, "bad indent-left sequence");
}

void doIndentBoth(Perfconv& s)
{
    skipBytes(s, 1);
    int n = readSigned(s);
    qz::Writer& w = s.w;
    w.lMargin = w.softLmargin += n;
    w.rMargin = w.softRmargin -= n;
    checkClose(s, indentBothCode, "bad indent-both sequence");
}

void doCenter(Perfconv& s)
{
    skipBytes(s, 2);
    s.w.lMargin = readColumn(s);
    checkClose(s, centerCode, "bad centered text sequence");
    qz::row& r = s.w.curRow();
    if (r.pos > s.w.lMargin)
        cutBack(r, r.pos - s.w.lMargin);
    s.w.setPosition();
    translateText(s, [](int16_t c) { return isByte(c, endOfCenter) || isByte(c, 0xFF) || c == 0; });
}

void doFlushRight(Perfconv& s)
{
    s.w.setPosition();
    uint8_t alignChar = readByte(s);
    skipBytes(s, 1);
    int limit = readColumn(s);
    checkClose(s, flushRightCode, "bad TabAlign/FlushRight sequence");
    qz::row& r = s.w.curRow();
    while (r.pos < limit) {
        s.w.emitChar(alignChar == dotLeader && r.pos % 2 == 1 ? '.' : ' ');
        ++r.pos;
    }
    translateText(s, [](int16_t c) { return isByte(c, endOfFlushRight); });
}

void doNewPage(Perfconv& s)
{
    qz::Writer& w = s.w;
    w.findNext(static_cast<char>(newPageCode));
    uint8_t pageBreak = readByte(s);
    w.curGroup->CurRow = qz::baseRow;
    w.setPosition();
    if (pageBreak == hardPageBreak)
        w.emitStr("\\/");
    w.emitChar(formFeed);
    ++w.pageNum;
    w.rowNum = 1;
    w.flush();
    s.t4.headerSet = 0;
    s.t4.footerSet = 0;
}

// Tab stops are not interpreted: tabs always use tabSize.
void doTabSet(Perfconv& s) { s.w.findNext(static_cast<char>(tabSetCode)); }

void doSummaryComment(Perfconv& s)
{
    if (s.SummaryComment == 0) {
        s.w.findNext(static_cast<char>(summaryCode));
        return;
    }
    s.w.findNext(0);
    translateText(s, [](int16_t c) { return isByte(c, summaryCode); });
    s.w.doSoftReturn();
    s.w.doSoftReturn();
}

}  // namespace perfconv
