/*
 * Writes file names so that they can be pasted into a shell and cannot upset a terminal. A name
 * made of plain characters is returned as it is. Any other is built piece by piece: ordinary text
 * inside single quotes, a single quote as \' outside them, and control characters or bytes that
 * are not UTF-8 as $'...' escapes.
 */
#include "qzconv/quoting.h"

#include <algorithm>

#include "text/utf8.h"

namespace qzconv {

namespace {

// Characters a shell takes as they are, which need no quotes.
bool isPlain(unsigned char c)
{
    // Characters missing here, such as the space, ~ and *, cause quoting.
    constexpr std::string_view others = "%+,-./:=@_^";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           others.find(static_cast<char>(c)) != std::string_view::npos;
}

// A C1 control character (U+0080 to U+009F) in UTF-8: some terminals take
// 0x9B as the start of an escape sequence.
bool isC1(std::string_view sequence)
{
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) < 0xA0;
}

// The escape of one byte inside $'...'.
std::string escaped(unsigned char c)
{
    switch (c) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: break;
    }
    // Always three octal digits: 0x1B becomes \033.
    std::string octal = "\\000";
    octal[1] = static_cast<char>('0' + ((c >> 6) & 7));
    octal[2] = static_cast<char>('0' + ((c >> 3) & 7));
    octal[3] = static_cast<char>('0' + (c & 7));
    return octal;
}

}  // namespace

// For example, it's becomes 'it'\''s', and "a b" followed by a newline becomes 'a b'$'\n'.
std::string shellQuoted(std::string_view name)
{
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return isPlain(static_cast<unsigned char>(c)); }))
        return std::string(name);
    std::string out;
    bool open = false;  // inside '...'
    // Writes a quote mark only when the state changes, so neighbouring ordinary characters share
    // one pair.
    auto quote = [&](bool inside) {
        if (inside != open)
            out += '\'';
        open = inside;
    };
    while (!name.empty()) {
        size_t n = qz::utf8SequenceLength(name);
        auto c = static_cast<unsigned char>(name[0]);
        // A length of 0 is handled as one byte to escape, which also keeps the loop moving. The
        // two bytes of U+009B are escaped together as \302\233.
        if (n == 0 || c < 0x20 || c == 0x7F || isC1(name.substr(0, n))) {
            quote(false);
            std::string bytes;
            for (size_t k = 0; k < std::max<size_t>(n, 1); ++k)
                bytes += escaped(static_cast<unsigned char>(name[k]));
            out += "$'" + bytes + "'";
            name.remove_prefix(std::max<size_t>(n, 1));
            continue;
        }
        // Nothing can be escaped inside single quotes, so they are closed first.
        if (c == '\'') {
            quote(false);
            out += "\\'";
        } else {
            quote(true);
            out.append(name.substr(0, n));
        }
        name.remove_prefix(n);
    }
    quote(false);
    // An empty name becomes '' so that it still counts as an argument.
    return out.empty() ? "''" : out;
}

// Away from a terminal the bytes go out unchanged, control characters included.
std::string shownName(std::string_view name, bool terminal)
{
    return terminal ? shellQuoted(name) : std::string(name);
}

}  // namespace qzconv
