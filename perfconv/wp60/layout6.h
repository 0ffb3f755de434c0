#pragma once
// WordPerfect 6 layout: returns and page ends (single bytes and the
// end-of-line group 0xD0), margins (the column group 0xD2), tabs, indents,
// centring and flush right (the tab group 0xE0), and table rows and cells.
// They follow the WordPerfect 5.0 translator's rules for the same things.

#include <cstdint>

#include "perfconv/perfconv.h"
#include "perfconv/wp60/group6.h"

namespace perfconv {

void hardReturn6(Perfconv& s);
void softReturn6(Perfconv& s);
// A page end: a form feed on a line of its own, preceded by "\/" when it is
// a soft page end (the end of a page that WordPerfect filled).
void pageEnd6(Perfconv& s, bool soft);

// A table row code, which also begins the row's first cell.
void tableRow6(Perfconv& s);

// The end-of-line group 0xD0: returns, page ends and table codes.
void doEOLGroup6(Perfconv& s, const Group6& g);
// The column group 0xD2: left margin (subgroup 0) and right margin (1).
void doMarginGroup6(Perfconv& s, const Group6& g);
// The tab group 0xE0.
void doTabGroup6(Perfconv& s, const Group6& g);

// Output columns of a distance in WordPerfect units from the page's left
// edge, and of a right margin in units from the page's right edge.
int unitsToColumn6(const Perfconv& s, int units);
int rightMarginColumn6(const Perfconv& s, int units);

}  // namespace perfconv
