// Table cells laid out with tabs and hard returns.

#include "perfconv/cells.h"

namespace perfconv {

// The hard return closing a row waits for the next row or the table's end, so three rows give
// three returns, none before the first.
void tableRow(Perfconv& s)
{
    TableCells& t = s.shared.cells;
    if (t.rowOpen)
        s.w.doHardReturn();
    t.rowOpen = true;
    t.cellsInRow = 0;
}

void tableCell(Perfconv& s)
{
    TableCells& t = s.shared.cells;
    // A cell arriving without a row opens one itself.
    if (!t.rowOpen) {
        t.rowOpen = true;
        t.cellsInRow = 0;
    }
    if (t.cellsInRow > 0)
        s.w.doTab();
    ++t.cellsInRow;
}

void tableEnd(Perfconv& s)
{
    TableCells& t = s.shared.cells;
    if (t.rowOpen)
        s.w.doHardReturn();
    // Clearing the state keeps the next table from closing this one's row again.
    t = TableCells{};
}

}  // namespace perfconv
