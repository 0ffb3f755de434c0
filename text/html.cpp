/*
 * Escapes text for HTML in two layers: the text functions check raw bytes one UTF-8 sequence at a
 * time and hand each accepted sequence to the escaping functions.
 */
#include "text/html.h"

#include "text/utf8.h"

namespace qz {

namespace {
constexpr std::string_view replacement = "\uFFFD";

bool isControl(unsigned char b) { return b < 0x20 || b == 0x7F; }
}  // namespace

void appendHtmlEscaped(std::string& out, std::string_view s)
{
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
}

std::string htmlEscaped(std::string_view s)
{
    std::string out;
    appendHtmlEscaped(out, s);
    return out;
}

void appendHtmlText(std::string& out, std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        size_t n = utf8SequenceLength(s.substr(i));
        // A bad byte is replaced alone and the scan resumes at the next one, so the cut sequence
        // E2 82 gives two U+FFFD. Tab and line feed count as control characters here too.
        if (n == 0 || (n == 1 && isControl(static_cast<unsigned char>(s[i])))) {
            out += replacement;
            ++i;
        } else {
            appendHtmlEscaped(out, s.substr(i, n));
            i += n;
        }
    }
}

std::string htmlText(std::string_view s)
{
    std::string out;
    appendHtmlText(out, s);
    return out;
}

}  // namespace qz
