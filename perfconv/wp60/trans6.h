#pragma once
// The WordPerfect 6 dispatcher. Bytes fall into classes: 0x01 to 0x20
// accented letters, 0x21 to 0x7F text, 0x80 to 0xCF single-byte functions,
// 0xD0 to 0xEF variable-length groups, 0xF0 to 0xFE fixed-length groups;
// 0x00 and 0xFF are nothing. Text that deleted-text codes enclose is
// passed over.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// The document: the prefix read, then the document area to the end of the
// file (a 0x00 byte does not end it).
void translate6Document(Perfconv& s);
// The 6.x translator counts rows and pages of its own.
MessagePlace wp6Place(const Perfconv& s);
// Translates the input in hand to its end: the file's, or the end of the
// packet text being read.
void translateArea6(Perfconv& s);
void translate6(Perfconv& s, int16_t ch);
// translate6 for a byte read in a loop over text: a word is placed with
// the words and word spaces after it in one go.
void translate6Run(Perfconv& s, int16_t ch);

}  // namespace perfconv
