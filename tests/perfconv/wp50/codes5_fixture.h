#pragma once
// Builders of the variable-length codes of the header, note and box tests,
// and the pieces of their expected rows.

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/support/fixtures.h"
#include "tests/perfconv/wp50/wp5fixture.h"

namespace qztest {

using wp5test::bytes;
using wp5test::wp5;

// A 16-bit little-endian word.
inline std::string word(int v) { return bytes({v & 0xFF, (v >> 8) & 0xFF}); }

// A variable-length code: the code, the subfunction, the length N, the data
// and the closing length, subfunction and code (N counts data and closing).
inline std::string varCode(int code, int sub, std::string_view data)
{
    int N = static_cast<int>(data.size()) + 4;
    std::string c = bytes({code, sub}) + word(N);
    c += data;
    return c + word(N) + bytes({sub, code});
}

// A header or footer code: subfunction, occurrence byte and text.
inline std::string hdFt(int sub, int occurrence, std::string_view text)
{
    std::string data(7, '\0');
    data += static_cast<char>(occurrence);
    data.append(occurrence == 0 ? 6 : 10, '\0');
    data += text;
    return varCode(0xD5, sub, data);
}

// A footnote: number bytes ending with 0x8D, then the text.
inline std::string note(std::string_view text)
{
    std::string data = bytes({0x01, 0x00, 0x8D});
    data += text;
    return varCode(0xD6, 0, data);
}

// The note options: 78 bytes, the line spacing (fraction, whole part) and
// the space between notes in WordPerfect units.
inline std::string noteOptions(int F, int I, int space)
{
    return varCode(0xD2, 3, std::string(78, '\0') + bytes({F, I}) + word(space));
}

// An end of page followed by a page break code.
inline std::string pageEnd() { return varCode(0xD4, 0, "") + "\x0B"; }

// A box group; lengths in WordPerfect units.
struct Box {
    int sub = 0;
    int anchor = 0;
    int width = 1200;
    int xpos = 2400;
    int inLeft = 0, inRight = 0, inTop = 0, inBottom = 0;
    std::string caption = {};  // its bytes, the leading 0x8E included
    std::string text = {};
};

inline std::string boxHead(const Box& b)
{
    std::string d = word(0) + bytes({b.anchor, 0}) + word(b.width) + word(0) + word(b.xpos);
    d += std::string(10, '\0') + word(b.inLeft) + word(b.inRight) + word(b.inTop) + word(b.inBottom);
    d += std::string(87, '\0') + word(static_cast<int>(b.caption.size()));
    return d;
}

inline std::string box(const Box& b) { return varCode(0xDA, b.sub, boxHead(b) + b.caption + b.text); }

inline std::string caption(std::string_view text) { return "\x8E" + std::string(text); }

inline std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The lines of a note with default options: its start line, the empty line,
// the raised identifier mark and the text.
inline std::string noteLines(char id, std::string_view text)
{
    std::string mark = blanks(10) + "\\F" + id;
    return crlfLines({std::string("\\N") + id, "\\+", fills(10) + "\\,", "\\+" + mark, fills(11) + std::string(text),
                      "\\="});
}

// The note separator block with the default margins.
inline std::string separatorLines()
{
    return crlfLines({"\\S", "\\+", fills(10) + "\\8" + std::string(20, '-') + "\\1\\,", "\\+", fills(10) + "\\,",
                      "\\="});
}

}  // namespace qztest
