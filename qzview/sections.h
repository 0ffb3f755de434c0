#pragma once
// What both renderings share: the order in which sections are shown, their
// titles, and the tally of what could not be read.

#include <string>
#include <vector>

#include "qzview/outline.h"

namespace qzview {

// The main text first, then the other sections in the order they stand.
std::vector<const Section*> showingOrder(const Outline& o);

// A section's one-line title, such as "header D" or "note !".
std::string sectionTitle(const Section& s);

// What a rendering notes about the document: bytes and escapes that could
// not be read, sections without their closing line.
struct Damage {
    long unreadable = 0;
    int unclosed = 0;
    std::string message() const;
};

}  // namespace qzview
