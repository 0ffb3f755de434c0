// The bytes that tell a WordPerfect 4.2 document from a WordStar one.
// WordStar ends its lines with CR LF, its soft lines with 0x8D LF, marks the
// last letter of a word with bit 7 before a blank, and begins command lines
// with a dot and two letters. WordPerfect 4.2 ends a line with LF alone and
// writes function codes from 0xC0 up that close with their own byte a few
// bytes on, with no blank between.

#include <algorithm>

#include "convert/detection.h"
#include "io/bytes16.h"

namespace qz::convert_detail {

namespace {

// The longest stretch between a function code's first and last byte that
// counts as a code.
constexpr std::size_t codeReach = 8;

constexpr unsigned char CR = 0x0D, LF = 0x0A, softCR = 0x8D, softBlank = 0xA0;

bool isLetter(unsigned char b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }

bool endsWordStarWord(unsigned char b, unsigned char next)
{
    unsigned char low = b & 0x7F;
    return b >= 0x80 && low > 0x20 && low < 0x7F &&
           (next == ' ' || next == softBlank || next == softCR || next == CR);
}

bool isDotCommand(std::string_view s, std::size_t i)
{
    return (i == 0 || s[i - 1] == LF) && i + 2 < s.size() && s[i] == '.' &&
           isLetter(static_cast<unsigned char>(s[i + 1])) && isLetter(static_cast<unsigned char>(s[i + 2]));
}

// Whether a 4.2 function code opens at i: the same byte again within a few
// bytes, with no blank between.
bool closesItself(std::string_view s, std::size_t i)
{
    auto code = static_cast<unsigned char>(s[i]);
    if (code < 0xC0 || code == 0xFF)
        return false;
    std::size_t end = std::min(s.size(), i + 2 + codeReach);
    for (std::size_t j = i + 1; j < end; ++j) {
        auto b = static_cast<unsigned char>(s[j]);
        if (b == code)
            return j > i + 1;
        if (b == ' ' || b == softBlank)
            return false;
    }
    return false;
}

// The first position from `from` on that may weigh: a line end or a byte
// with bit 7 (every other byte is plain text, and a dot command is looked
// for after each line end); s.size() when there is none. Sixteen bytes at a
// time, as most of a document is plain text.
std::size_t nextWeighed(std::string_view s, std::size_t from)
{
    std::size_t i = from;
    for (; s.size() - i >= sizeof(Bytes16); i += sizeof(Bytes16)) {
        Bytes16 x = load16(s.data() + i);
        std::size_t first = firstSet((x == LF) | (x >= 0x80));
        if (first < sizeof(Bytes16))
            return i + first;
    }
    while (i < s.size() && s[i] != LF && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

}  // namespace

Evidence weighEvidence(std::string_view bytes)
{
    std::string_view s = bytes;
    Evidence e;
    if (isDotCommand(s, 0))
        e.wordStar += 4;
    for (std::size_t i = nextWeighed(s, 0); i < s.size(); i = nextWeighed(s, i + 1)) {
        auto b = static_cast<unsigned char>(s[i]);
        auto next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
        auto before = i > 0 ? static_cast<unsigned char>(s[i - 1]) : 0;
        if (b == LF) {
            if (before != CR && before != softCR)
                e.wp42 += 2;
            else
                e.wordStar += 2;
            if (isDotCommand(s, i + 1))
                e.wordStar += 4;
        }
        if (endsWordStarWord(b, next))
            e.wordStar += 1;
        if (closesItself(s, i))
            e.wp42 += 3;
    }
    return e;
}

}  // namespace qz::convert_detail
