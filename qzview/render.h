#pragma once
// Renders a Quazel document, as the converters write it, for a person (one
// self-contained web page) or for a machine (UTF-8 plain text).

#include <string>
#include <string_view>

namespace qzview {

struct Rendering {
    std::string output;   // the page or the text
    bool ok = true;       // false: the document could not be read at all
    std::string message;  // why, when !ok; or a note of what was marked unreadable
};

// The two views of the web page: the reading view joins lines into
// paragraphs, sets scripts inline and puts headers and footers on their
// pages; the page view shows every row as written, in its columns.
enum class View { reading, page };

Rendering renderText(std::string_view document);
Rendering renderHtml(std::string_view document, std::string_view title, View view = View::reading);

}  // namespace qzview
