#pragma once
// The Far-East variant of WordPerfect 5.x (file type 0x3A) stores each
// printable character of the text as two bytes, a lead byte and a second
// byte. Plain ASCII sits in the row of the lead byte 0x21: the pair 0x21 x is
// the character x. Blanks, returns and every function code stay single
// bytes.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// A printable lead byte, just read, and the byte after it: the character of
// an ASCII pair through the dispatcher, a blank for a pair of another row
// (a double-byte character this converter has no font for). A lead byte
// that no second byte follows is placed as itself, and the byte after it is
// left to be read again.
void farEastChar(Perfconv& s, uint8_t lead);

}  // namespace perfconv
