#pragma once
// The codes WordPerfect 5.1 adds to 5.0, read in files whose prefix names
// 5.1 (product 1, major version 0, minor version 1): the table codes 0xDC
// and 0xDD, whose cells are kept apart, and the other codes, read by their
// stated lengths. Every other file keeps the 5.0 reading.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// Reads from the prefix whether the document is 5.1 and whether it is the
// Far-East variant (file type 0x3A), into the translator's state.
void readFileKind(Perfconv& s);

// A code the 5.0 dispatcher does not know, whose code byte has just been
// read, taken as 5.1 has it: a fixed-length code 0xC8 to 0xCF skipped by its
// length, a table code laid out, any other variable-length code skipped
// whole. False, with nothing read, when the file is not 5.1 or the code does
// not stand whole where its length says.
bool doWP51code(Perfconv& s, uint8_t code);

// 0xC5 and 0xC7 of a 5.1 file, skipped by their fixed lengths; false, with
// nothing read, where the 5.0 reading holds.
bool skipWP51fixed(Perfconv& s, uint8_t code);

}  // namespace perfconv
