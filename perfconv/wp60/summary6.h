#pragma once
// The WordPerfect 6 document summary (packet type 0x12), converted ahead of
// the text with the -s option: each text field on a line of its own, then an
// empty line, as the 4.2 summary is written.

#include "perfconv/perfconv.h"

namespace perfconv {

void convertSummary6(Perfconv& s);

}  // namespace perfconv
