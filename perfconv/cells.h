#pragma once
// The cells of a table laid out in the text, for every WordPerfect version
// that stores tables as codes between the cells' texts: a tab between the
// cells of a row, a hard return at the end of each row, so that the words of
// neighbouring cells stay apart.

#include "perfconv/perfconv.h"

namespace perfconv {

// A new row begins: the row before it, if any, ends with a hard return.
void tableRow(Perfconv& s);
// A cell begins: a tab when it is not the first cell of its row.
void tableCell(Perfconv& s);
// The table ends: its last row ends with a hard return.
void tableEnd(Perfconv& s);

}  // namespace perfconv
