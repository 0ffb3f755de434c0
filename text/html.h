#pragma once
// The one escaping of text for a web page, for the viewer's pages and the
// archive converter's index page alike.

#include <string>
#include <string_view>

namespace qz {

// Appends s with the characters that HTML gives a meaning (& < > " ')
// escaped; s is text already (see appendHtmlText).
void appendHtmlEscaped(std::string& out, std::string_view s);
std::string htmlEscaped(std::string_view s);

// The same for bytes from outside (a title, a file name, a document
// header): every byte that is not part of valid UTF-8 text, and every
// control character, written as U+FFFD, so that a page that declares UTF-8
// holds only UTF-8.
void appendHtmlText(std::string& out, std::string_view s);
std::string htmlText(std::string_view s);

}  // namespace qz
