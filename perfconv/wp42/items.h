#pragma once
// Codes of a WordPerfect 4.2 document that carry one item.

#include "perfconv/perfconv.h"

namespace perfconv {

// A one-item superscript or subscript: the next item is translated in the
// row above or below, and the row put back after it.
void doSuperScript(Perfconv& s);
void doSubScript(Perfconv& s);
// A character of the PC set between two 0xE1 bytes, placed in the font slot
// the table gives; a wrong closing byte is reported and dropped.
void doExtendedChar(Perfconv& s);

}  // namespace perfconv
