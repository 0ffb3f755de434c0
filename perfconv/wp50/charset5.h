#pragma once
// WordPerfect 5.0 extended characters: code 0xC0 names a character set and
// a character number, mapped by the tables of sets 0 to 8.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// 0xC0: the character number, the set number and the closing 0xC0.
void doWP5extendChar(Perfconv& s);

// Counts an extended-character code; the first one of the run takes the
// font on top of the stack as the font the output is in.
void countExtendChar(Perfconv& s);
// Places a character of a set's table: its font's escape unless a run of
// characters of that font is going on, then the character, one column.
void placeExtendChar(Perfconv& s, const qz::extendedPCcharacter& ec);

// The entry of a set (0 to 8) for a character number; nullptr for any other
// set. A number beyond its set's table comes out as a blank of the standard
// font, the tables' own entry for a character without an equivalent.
const qz::extendedPCcharacter* ext5char(int set, uint8_t code);

}  // namespace perfconv
