#pragma once
// The WordPerfect 4.2 dispatcher: one call per input byte.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

void translate4(Perfconv& s, int16_t ch);
// The 4.2 translator counts rows and pages in the writer.
MessagePlace wp42Place(const Perfconv& s);
// translate4 in a loop over text: a printable character is placed with the
// run of text after it in one go (a run holds no code byte, so it never
// passes the byte that ends the loop). Most of a document is text, and this
// spares a dispatch for every letter and every blank between words.
void translate4Run(Perfconv& s, int16_t ch);

}  // namespace perfconv
