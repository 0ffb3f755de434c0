// Superscript and subscript rows: moving the current row above and below the
// base row and widening the extents that flush writes.

#include <algorithm>

#include "writer/writer.h"

namespace qz {

void Writer::upRow()
{
    group& g = *curGroup;
    --g.CurRow;
    if (g.CurRow < baseRow) {
        int n = baseRow - g.CurRow;
        if (n > g.Supers) {
            g.Supers = n;
            if (g.Supers > maxScriptRows)
                host.croak("too many superscripts", "");
        }
    }
}

void Writer::downRow()
{
    group& g = *curGroup;
    ++g.CurRow;
    if (g.CurRow > baseRow) {
        int n = g.CurRow - baseRow;
        if (n > g.Subs) {
            g.Subs = n;
            if (g.Subs > maxScriptRows)
                host.croak("too many subscripts", "");
        }
    }
}

namespace {
// Puts the row back after a one-item script: a plain move of one row. An
// item that ended the line (a soft return) has already put the writer on the
// base row of a new line; it stays there. Whatever row results lies within
// the rows a group has, and the extents are widened to cover it, so the next
// text lands in a row that is written.
void moveBack(group& g, long linesBefore, int step)
{
    bool lineEnded = g.linesWritten != linesBefore && g.CurRow == baseRow;
    if (!lineEnded)
        g.CurRow = std::clamp(g.CurRow + step, 0, rowCount - 1);
    g.Supers = std::max(g.Supers, baseRow - g.CurRow);
    g.Subs = std::max(g.Subs, g.CurRow - baseRow);
}
}  // namespace

Writer::ItemScript Writer::startItemScript(int step)
{
    if (step < 0)
        upRow();
    else
        downRow();
    setPosition();
    return {curGroup, curGroup->linesWritten, -step};
}

void Writer::endItemScript(const ItemScript& item) { moveBack(*item.g, item.linesBefore, item.step); }

void Writer::endScriptRow(int scriptRow, int step)
{
    group& g = *curGroup;
    if (g.CurRow == scriptRow)
        g.CurRow += step;
    g.Supers = std::max(g.Supers, baseRow - g.CurRow);
    g.Subs = std::max(g.Subs, g.CurRow - baseRow);
}

void Writer::setLineSpacing(double spacing)
{
    curGroup->LineSpacing = spacing;
    updateLineSpace();
}

void Writer::doSpacedReturn(double spacing)
{
    group& g = *curGroup;
    int supers = g.Supers;
    int subs = g.Subs;
    setLineSpacing(spacing);
    doHardReturn();
    g.Supers = supers;
    g.Subs = subs;
}

namespace {
// The extents that the rows of the line in progress need: every row that
// holds text, and the current row, lies within them.
int rowsInUseAbove(const group& g)
{
    int n = 0;
    for (int i = 0; i < baseRow; ++i)
        if (i == g.CurRow || !g.Rows[static_cast<size_t>(i)].line.empty())
            n = std::max(n, baseRow - i);
    return n;
}

int rowsInUseBelow(const group& g)
{
    int n = 0;
    for (int i = baseRow + 1; i < rowCount; ++i)
        if (i == g.CurRow || !g.Rows[static_cast<size_t>(i)].line.empty())
            n = std::max(n, i - baseRow);
    return n;
}
}  // namespace

// Turns the current group's line spacing into rows above and below the base
// row: the extra rows alternate below and above, the first one below. Rows
// that hold text (or receive it) stay written, so the extents are wider
// than the spacing asks only where the line needs it, and stay within five
// rows on either side.
void Writer::updateLineSpace()
{
    group& g = *curGroup;
    int supers = 1;
    int subs = 0;
    while (g.LineSpacing > 1.0 && (supers < maxScriptRows || subs < maxScriptRows)) {
        ++subs;
        g.LineSpacing -= 0.5;
        if (g.LineSpacing > 1.0) {
            ++supers;
            g.LineSpacing -= 0.5;
        }
    }
    g.LineSpacing = std::min(g.LineSpacing, 1.0);
    g.Supers = std::max(rowsInUseAbove(g), std::min(supers, maxScriptRows));
    g.Subs = std::max(rowsInUseBelow(g), std::min(subs, maxScriptRows));
}

}  // namespace qz
