#pragma once
// WordPerfect 6 attributes (fixed-length groups 0xF2 on and 0xF3 off). They
// switch on and off independently, so the translator keeps which are on:
// the font of the font attribute that came on last and is still on is in
// force, and superscript and subscript move the text one row up or down.

#include <cstdint>
#include <optional>

#include "perfconv/perfconv.h"
#include "perfconv/wp60/state6.h"

namespace perfconv {

void attributeOn6(Perfconv& s, uint8_t number);
void attributeOff6(Perfconv& s, uint8_t number);
// The font an attribute sets: small print, italics, bold, underline and
// double underline; none for the rest.
std::optional<qz::QZfont> attrFont6(uint8_t number);
// Switches the attributes back to those of saved, at the end of a packet's
// text.
void restoreAttributes6(Perfconv& s, const Attributes6& saved);

}  // namespace perfconv
