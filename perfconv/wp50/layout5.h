#pragma once
// WordPerfect 5.0 layout codes: centring, tabs, alignment, flush right and
// margin release (0xC1), indents (0xC2, 0xC6), the page-format group 0xD0,
// the definition group 0xD2 and the format group 0xD4 (page end).

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

void doCnAgTabLm(Perfconv& s);
void doWP5Center(Perfconv& s);
void doWP5Tab(Perfconv& s);
// A tab to the output column newPos: on the base row the tab mark stands in
// the column before it, on a script row blanks fill up to it.
void tabToColumn(Perfconv& s, int newPos);
void doWP5Align(Perfconv& s);
void doWP5flushRight(Perfconv& s, uint8_t flag);
void doWP5LMrelease(Perfconv& s);

void doWP5Indent(Perfconv& s);
void IndentLeftBoth(Perfconv& s, int indentFlag);
void doEndIndent(Perfconv& s);

void doWP5pgFormat(Perfconv& s);
void setLRmargin(Perfconv& s);
void doWP5setSpace(Perfconv& s);
void doWP5def(Perfconv& s);
void doWP5format(Perfconv& s);

}  // namespace perfconv
