#pragma once
// What both views of the web page share (escaping is text/html.h's): runs of text in their
// font slot, unreadable places, the page's frame and the document header.

#include <string>
#include <string_view>

#include "qzview/outline.h"
#include "qzview/render.h"

namespace qzview {

// A run of text in one font slot, with the slot's style.
void appendTextRun(std::string& out, char slot, std::string_view text);

// A byte or escape that could not be read: U+FFFD, its bytes in the tooltip.
void appendUnreadable(std::string& out, std::string_view bytes);

// The start of the page up to the opening of its body, with the view's
// style sheet, and the document's title as its heading.
std::string pageStart(std::string_view title, View view);
constexpr std::string_view pageEnd = "</body>\n</html>\n";

// The document header (first line, fonts, page settings) as a small table.
void appendSettings(std::string& out, const DocumentHeader& h);

// The note of damage, placed at `at` in the page.
void insertDamage(std::string& out, size_t at, const std::string& message);

}  // namespace qzview
