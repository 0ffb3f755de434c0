#pragma once
// WordPerfect 5.0 attributes: fonts pushed for the attributed text, and the
// superscript and subscript rows.

#include <cstdint>
#include <optional>

#include "perfconv/perfconv.h"

namespace perfconv {

// Attribute-on 0xC3: the rest of the code, the attributed text and, when it
// ends the text, the attribute-off code.
void AttrOn(Perfconv& s);
// Superscript (5) or subscript (6): the text goes one row up or down.
void doWP5Script(Perfconv& s, int script);

// The font an attribute pushes (small print, italics, bold, underline);
// none for every other attribute.
std::optional<qz::QZfont> attrFont(uint8_t number);
// Ends a pending extended-character run at an attribute code. When the code
// wrote no escape of its own, the output is switched back to the font on
// top of the stack, so the text after it is not left in that run's font.
void endExtendRun(Perfconv& s, bool escapeWritten);

}  // namespace perfconv
