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

Rendering renderText(std::string_view document);
Rendering renderHtml(std::string_view document, std::string_view title);

}  // namespace qzview
