#pragma once
// WordPerfect 6 characters outside ASCII: the extended character 0xF0 (a
// character number and a set number) and the one-byte accented letters
// 0x01 to 0x20, both mapped to the output's fonts as 5.0 maps its sets.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// The character of set `set` number `code`, placed in its font; a blank
// where the output has no equivalent; nothing for a set WordPerfect does
// not have.
void placeChar6(Perfconv& s, uint8_t set, uint8_t code);
// A byte 0x01 to 0x20: the set-1 letter it stands for.
void accentedLetter6(Perfconv& s, uint8_t b);

// The entry for a character of a 6.x set: the 5.0 tables where 6.x gives a
// number the same character, the 6.x Greek letters that moved, and a blank
// for every other character of sets 2 and 9 to 14. None for other sets.
const qz::extendedPCcharacter* ext6char(uint8_t set, uint8_t code);

}  // namespace perfconv
