// Superscript and subscript rows: moving the current row above and below the
// base row and widening the extents that flush writes.

#include <algorithm>

#include "writer.h"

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
// Puts the row back after a one-item script. An item that ended the line
// (a soft return) has already put the writer on the base row of a new line;
// it stays there. Whatever row results, the extents are widened to cover it,
// so the next line's text lands in a row that is written.
void moveBack(group& g, int scriptRow, int step)
{
    if (g.CurRow == scriptRow)
        g.CurRow += step;
    g.Supers = std::max(g.Supers, baseRow - g.CurRow);
    g.Subs = std::max(g.Subs, g.CurRow - baseRow);
}
}  // namespace

void Writer::doSuperScript()
{
    upRow();
    setPosition();
    group& g = *curGroup;
    int scriptRow = g.CurRow;
    host.translateItem(host.nextchar());
    moveBack(g, scriptRow, +1);
}

void Writer::doSubScript()
{
    downRow();
    setPosition();
    group& g = *curGroup;
    int scriptRow = g.CurRow;
    host.translateItem(host.nextchar());
    moveBack(g, scriptRow, -1);
}

}  // namespace qz
