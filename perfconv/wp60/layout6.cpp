// WordPerfect 6 layout. A 6.x tab, indent, centring or flush right is one
// code before the text it places, not a code around it: it sets the margin
// of the line (or, for an indent, of the paragraph), and the next return
// puts the margins back, as the 5.0 rules do after the enclosed text.

#include "perfconv/wp60/layout6.h"

#include <algorithm>
#include <array>

#include "perfconv/cells.h"
#include "perfconv/operands.h"
#include "perfconv/wp50/layout5.h"
#include "perfconv/wp60/report6.h"

namespace perfconv {

namespace {

constexpr int unitsPerColumn = 120;  // WordPerfect units (1200 to the inch), ten columns to the inch
// The last column of a page 8.5 inches wide, counted from 0 at its left
// edge: a right margin is measured from there.
constexpr int pageLastColumn = 84;
// The tab group's flags: a code WordPerfect itself ignores.
constexpr uint8_t ignoredFunction = 0x40;
// Tab kinds whose subgroup has these bits clear store a position.
constexpr uint8_t noPosition = 0xC0;
// How far ahead the text of a centred or flush-right line is measured.
constexpr size_t lookAhead = 512;

// Tab group kinds, the subgroup's bits 3 to 7.
enum TabKind : uint8_t {
    backTab = 0x00,
    tableTab = 0x01,
    leftTab = 0x02,
    barTab = 0x04,
    leftIndent = 0x06,
    bothIndent = 0x07,
    centreOnMargins = 0x08,
    centreOnPosition = 0x09,
    centreTab = 0x0A,
    flushRight = 0x10,
};

// An indent to column `column` for the rest of the paragraph; a
// left-and-right indent takes as much off the right margin.
void indentTo(Perfconv& s, int column, bool both)
{
    const qz::Margins& m = s.w.margins();
    int width = std::max(column - m.lMargin, 0);
    int right = both ? m.softRmargin - width : m.softRmargin;
    if (column >= right - 1) {
        complainOnce(s, badMargins, "margins out of the page");
        return;
    }
    s.w.setSoftLeft(column);
    if (both)
        s.w.setSoftRight(right);
}

// Columns of the text that follows up to the end of its line or a tab: one
// for each character and word space that is not deleted text, the codes
// among them passed over by their length.
int columnsAhead(Perfconv& s)
{
    std::array<char, lookAhead> ahead{};
    int64_t from = s.tell();
    size_t most = ahead.size();
    if (s.inputLimit >= 0)
        most = static_cast<size_t>(std::clamp<int64_t>(s.inputLimit - from, 0, static_cast<int64_t>(most)));
    size_t n = s.inFile.readAt(from, ahead.data(), most);
    auto at = [&](size_t i) { return i < n ? static_cast<uint8_t>(ahead[i]) : 0; };
    int columns = 0;
    int deleted = 0;
    for (size_t i = 0; i < n;) {
        uint8_t b = at(i);
        size_t length = 1;
        if (b == 0xD0 || b == 0xE0 || (b >= 0x87 && b <= 0xCF)) {
            break;  // a line end, a tab, a table code
        } else if (b > 0xD0 && b < 0xF0) {
            length = std::max<size_t>(at(i + 2) | at(i + 3) << 8, minGroupSize);
        } else if (b >= 0xF0 && b <= 0xFE) {
            length = static_cast<size_t>(fixedLength6(b));
            if (b == 0xF1)
                deleted += at(i + 1) == 0 ? 1 : (at(i + 1) == 1 && deleted > 0 ? -1 : 0);
            else if (b == 0xF0 && deleted == 0)
                ++columns;
        } else if (((b >= 0x01 && b <= 0x7F) || b == 0x80 || b == 0x81 || b == 0x84) && deleted == 0) {
            ++columns;
        }
        i += length;
    }
    return columns;
}

// Starts the line's text at `column`: blanks already written past it are
// taken back, as the 5.0 centring does.
void startTextAt(Perfconv& s, int column)
{
    s.w.setLineLeft(std::max(column, 0));
    int lMargin = s.w.margins().lMargin;
    if (s.w.column() > lMargin)
        s.w.takeBackBlanks(s.w.column() - lMargin);
    s.w.setPosition();
}

void centre(Perfconv& s, uint8_t kind)
{
    const qz::Margins& m = s.w.margins();
    int middle = kind == centreOnMargins ? (m.softLmargin + m.softRmargin) / 2 : std::max(s.w.column(), m.lMargin);
    startTextAt(s, middle - columnsAhead(s) / 2);
}

// Flush right: the text ends at the right margin.
void flushRightText(Perfconv& s) { startTextAt(s, s.w.margins().rMargin - columnsAhead(s)); }

}  // namespace

int unitsToColumn6(const Perfconv& s, int units) { return wpColumn(s, units / unitsPerColumn); }

int rightMarginColumn6(const Perfconv& s, int units) { return wpColumn(s, pageLastColumn - units / unitsPerColumn); }

void hardReturn6(Perfconv& s) { s.w.doHardReturn(); }

void softReturn6(Perfconv& s) { s.w.doSoftReturn(); }

void pageEnd6(Perfconv& s, bool soft)
{
    s.w.placeOnBaseRow();
    if (soft)
        s.w.placeEscape("\\/", 1);
    s.w.placeEscape("\x0C", 1);
    ++s.t6.pageNum;
    s.t6.rowNum = 1;
    s.w.doHardReturn();
    s.w.flush();
}

void tableRow6(Perfconv& s)
{
    tableRow(s);
    tableCell(s);
}

void doEOLGroup6(Perfconv& s, const Group6& g)
{
    switch (g.sub) {
    case 0x00: break;  // start of the file
    case 0x01: case 0x02: case 0x14: case 0x15: case 0x16: softReturn6(s); break;
    case 0x03: softReturn6(s); pageEnd6(s, true); break;  // soft end of column at a page end
    case 0x04: case 0x05: case 0x07: case 0x17: case 0x18: case 0x19: case 0x1A: case 0x1B: hardReturn6(s); break;
    case 0x06: case 0x08: hardReturn6(s); pageEnd6(s, true); break;  // hard end of line or column at a page end
    case 0x09: case 0x1C: pageEnd6(s, false); break;  // hard end of page
    case 0x0A: tableCell(s); break;
    case 0x0B: case 0x0C: case 0x0D: case 0x0E: case 0x0F: case 0x10: tableRow6(s); break;
    case 0x11: case 0x12: case 0x13: tableEnd(s); break;
    default: complainOnce(s, groupKind(g.code, g.sub), "unanticipated code: " + codeName(g.code, g.sub)); break;
    }
}

void doMarginGroup6(Perfconv& s, const Group6& g)
{
    // The old margin, then the new one.
    int units = g.word(g.dataSize >= 4 ? 2 : 0);
    const qz::Margins& m = s.w.margins();
    int left = m.hardLmargin;
    int right = m.hardRmargin;
    if (g.sub == 0)
        left = unitsToColumn6(s, units);
    else if (g.sub == 1)
        right = rightMarginColumn6(s, units);
    else
        return;
    if (left < 0 || right <= left + 1) {
        complainOnce(s, badMargins, "margins out of the page");
        return;
    }
    s.w.setHardMargins(left, right);
}

void doTabGroup6(Perfconv& s, const Group6& g)
{
    if (g.flags & ignoredFunction)
        return;
    auto kind = static_cast<uint8_t>(g.sub >> 3);
    bool positioned = (g.sub & noPosition) == 0 && g.dataSize >= 2;
    int column = positioned ? unitsToColumn6(s, g.word(0)) : 0;
    switch (kind) {
    case backTab:
        if (positioned)
            s.w.setLineLeft(column);
        break;
    case tableTab: case leftTab: case 0x03: case barTab: case 0x05:
        if (positioned)
            tabToColumn(s, column);
        else
            s.w.doTab();
        break;
    case leftIndent: case bothIndent:
        if (positioned)
            indentTo(s, column, kind == bothIndent);
        else
            s.w.doTab();
        break;
    case centreOnMargins: case centreOnPosition: case centreTab: centre(s, kind); break;
    case flushRight: flushRightText(s); break;
    default: s.w.doTab(); break;  // right, decimal and the other tabs
    }
}

}  // namespace perfconv
