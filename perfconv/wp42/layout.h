#pragma once
// WordPerfect 4.2 layout codes: margins, margin release, indents, line
// spacing, flush right and tab align, centred text, page breaks, tab
// settings, and the document summary and comments.

#include "perfconv/perfconv.h"

namespace perfconv {

void doMarginSet(Perfconv& s);
void doSpacingSet(Perfconv& s);
void doMarginRelease(Perfconv& s);
void doIndentLeft(Perfconv& s);
void doIndentBoth(Perfconv& s);
void doCenter(Perfconv& s);
void doFlushRight(Perfconv& s);
void doNewPage(Perfconv& s);
void doTabSet(Perfconv& s);
void doSummaryComment(Perfconv& s);

}  // namespace perfconv
