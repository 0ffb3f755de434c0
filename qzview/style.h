#pragma once
// The page's style sheet and the style class of each font slot.

#include <string>
#include <string_view>

#include "qzview/render.h"

namespace qzview {

// The style sheet of a view, its print form included.
std::string styleSheet(View view);

// The class of a slot's text; empty for the standard slot.
std::string_view slotClass(char slot);

// The name of a slot whose characters the glyph table maps (FOREIGN,
// SYMBOL, GREEK, LINEDRAW, MATHI, MATHII); empty for the others.
std::string_view mappedSlotName(char slot);

}  // namespace qzview
