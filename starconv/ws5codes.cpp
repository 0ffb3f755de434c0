// WordStar 5 and later: the 128-byte file header and the codes of the form
// 0x1D, a 16-bit length n, n bytes ending in the length again and 0x1D.
// Only a code whose stored length and closing 0x1D both agree is passed
// over; any other 0x1D is read as it always was.

#include <array>

#include "starconv/starconv.h"
#include "starconv/ws5codes.h"

namespace starconv {

namespace {

constexpr uint8_t codeMark = 0x1D;
// The header is a code of its own whose length byte is 0x7D.
constexpr int headerLength = 0x7D;
// The length again and the closing mark: the fewest bytes a code can hold.
constexpr int shortestCode = 3;

int lengthAt(const std::array<char, 3>& b, size_t at)
{
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}

// The stored length of a code that begins at the offset, or -1 where no
// code stands there: its mark, its length and its closing bytes must agree.
int ws5CodeLength(Starconv& s, int64_t at)
{
    std::array<char, 3> opening{};
    if (s.inFile.readAt(at, opening.data(), opening.size()) != opening.size() ||
        static_cast<uint8_t>(opening[0]) != codeMark)
        return -1;
    int n = lengthAt(opening, 1);
    std::array<char, 3> closing{};
    if (n < shortestCode || s.inFile.readAt(at + n, closing.data(), closing.size()) != closing.size())
        return -1;
    if (lengthAt(closing, 0) != n || static_cast<uint8_t>(closing[2]) != codeMark)
        return -1;
    return n;
}

// The offset just past a code of stored length n.
int64_t pastCode(int64_t at, int n) { return at + n + shortestCode; }

}  // namespace

void ws_skipHeader(Starconv& s)
{
    // The first block is read first, so that the header is looked at there.
    s.inFile.peek();
    if (ws5CodeLength(s, 0) != headerLength)
        return;
    s.inFile.seek(pastCode(0, headerLength));
    s.ws5file = true;
}

bool atWS5Code(Starconv& s) { return s.ws5file && ws5CodeLength(s, s.inFile.tell()) >= 0; }

bool passWS5Code(Starconv& s, int16_t c)
{
    if (!s.ws5file || c != codeMark)
        return false;
    int64_t at = s.inFile.tell() - 1;
    int n = ws5CodeLength(s, at);
    if (n < 0)
        return false;
    s.inFile.seek(pastCode(at, n));
    return true;
}

}  // namespace starconv
