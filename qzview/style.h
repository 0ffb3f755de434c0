#pragma once
// The page's style sheet and the style class of each font slot.

#include <string_view>

namespace qzview {

std::string_view styleSheet();

// The class of a slot's text; empty for the standard slot.
std::string_view slotClass(char slot);

}  // namespace qzview
