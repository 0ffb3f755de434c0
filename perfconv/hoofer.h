#pragma once
// Header and footer sections of both WordPerfect versions: the line that
// opens a section in the header group and its page selector.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// 'F' for a footer, 'H' for a header.
char hooferLetter(bool footer);
// The selector of pages 2 to 9: the page's digit.
char pageDigit(int pageNum);
// Opens a header or footer section in the header group: the group's open
// line first, then "\H" or "\F" and the selector.
void startHoofer(Perfconv& s, bool footer, char selector);
// Closes the section and marks the header group as used.
void endHoofer(Perfconv& s);

}  // namespace perfconv
