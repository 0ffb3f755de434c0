/*
 * Writes a byte string as one quoted JSON string, walking it by UTF-8 sequence: ASCII is escaped
 * where needed, longer sequences are copied and stray bytes become surrogate escapes.
 */
#include "text/json.h"

#include <array>

#include "text/utf8.h"

namespace qz {

namespace {

void appendHexEscape(std::string& out, std::string_view prefix, unsigned char b)
{
    constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += prefix;
    out += hex[b >> 4];
    out += hex[b & 0x0F];
}

void appendAscii(std::string& out, unsigned char b)
{
    switch (b) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
        if (b < 0x20)
            appendHexEscape(out, "\\u00", b);
        else
            out += static_cast<char>(b);
    }
}

}  // namespace

void appendJsonString(std::string& out, std::string_view s)
{
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t n = utf8SequenceLength(s.substr(i));
        if (n == 1)
            appendAscii(out, b);
        else if (n > 1)
            out.append(s.substr(i, n));
        else
            appendHexEscape(out, "\\udc", b);
        // A stray byte has length 0 but still advances by one, or the loop would not end.
        i += n > 0 ? n : 1;
    }
    out += '"';
}

}  // namespace qz
