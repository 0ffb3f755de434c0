#pragma once
// The WordPerfect 5.0 dispatcher: one call per input byte. Handlers that
// enclose text (centring, attributes, indents, notes, headers, boxes) call it
// again for that text.

#include <cstdint>

#include "perfconv/charpath.h"
#include "perfconv/nesting.h"
#include "perfconv/operands.h"
#include "perfconv/perfconv.h"

namespace perfconv {

void translate5(Perfconv& s, int16_t ch);
// The 5.0 translator counts rows and pages of its own.
MessagePlace wp5Place(const Perfconv& s);
// translate5 in a loop over text: a printable character is placed with the
// run of text after it in one go, as translate4Run does.
void translate5Run(Perfconv& s, int16_t ch);

// Whether a byte ends the text of a code at the end of the document: 0xFF,
// 0x1A or 0x00 (also what the reader returns at the end of the input).
bool endsDocument(uint8_t b);

}  // namespace perfconv
