#pragma once
// The glyph table: the Unicode character that a character of a Quazel font
// slot stands for.

#include <string_view>

namespace qzview {

// The character of `ch` (0x20 to 0x7E) in `slot` as UTF-8. A slot without
// mapped characters (the standard, small, bold, italic, underline and the
// other type faces) and an unmapped character of a mapped slot show the
// character itself.
std::string_view glyphOf(char slot, char ch);

// True for the slots whose characters the glyph table maps.
bool isMappedSlot(char slot);

}  // namespace qzview
