// WordPerfect 5.1 codes: tables, fixed-length codes by their lengths, and
// the variable-length codes that 5.0 did not have, skipped whole.

#include "perfconv/wp50/codes51.h"

#include <array>

#include "perfconv/cells.h"
#include "perfconv/version.h"
#include "perfconv/wp50/units5.h"
#include "perfconv/wp50/varcode5.h"

namespace perfconv {

namespace {

constexpr uint8_t firstFixedCode = 0xC0;
// The whole length of each fixed-length code 0xC0 to 0xCF in 5.1, the code
// byte at both ends included.
constexpr std::array<int, 16> fixedLength = {4, 9, 11, 3, 3, 5, 6, 7, 4, 5, 6, 6, 8, 10, 10, 12};

constexpr uint8_t tableCode = 0xDC;          // cells, rows and the table's end
constexpr uint8_t tablePageCode = 0xDD;      // the same at a page end
constexpr uint8_t firstVariableCode = 0xD0;

constexpr uint8_t cellStart = 0;
constexpr uint8_t rowStart = 1;        // 0xDC.01; 0xDD.01 at a soft page end
constexpr uint8_t tableOff = 2;        // 0xDC.02; 0xDD.02 at a page end
constexpr uint8_t rowAtHardPage = 3;   // 0xDD.03

// Whether the fixed-length code whose code byte was the last byte read
// ends with its code byte where its 5.1 length says.
bool wholeFixedCode(Perfconv& s, uint8_t code, int length)
{
    char last = 0;
    return s.inFile.readAt(s.tell() - 2 + length, &last, 1) == 1 && static_cast<uint8_t>(last) == code;
}

void layOutTableCode(Perfconv& s, uint8_t code, uint8_t sub)
{
    if (code == tableCode && sub == cellStart)
        tableCell(s);
    else if (sub == rowStart || (code == tablePageCode && sub == rowAtHardPage))
        tableRow(s);
    else if (sub == tableOff)
        tableEnd(s);
}

}  // namespace

void readFileKind(Perfconv& s)
{
    std::array<char, prefixHeadLength> head{};
    size_t n = s.inFile.readAt(0, head.data(), head.size());
    Wp5Kind kind = wp5Kind({head.data(), n});
    s.t5.wp51 = kind.wp51;
    s.t5.farEast = kind.farEast;
}

bool skipWP51fixed(Perfconv& s, uint8_t code)
{
    int length = fixedLength[code - firstFixedCode];
    if (!s.t5.wp51 || !wholeFixedCode(s, code, length))
        return false;
    SkipBytes(s, length - 1);
    return true;
}

bool doWP51code(Perfconv& s, uint8_t code)
{
    if (!s.t5.wp51)
        return false;
    if (code < firstVariableCode)
        return code >= firstFixedCode && skipWP51fixed(s, code);
    int64_t codeStart = s.tell() - 1;
    if (!wholeVariableCode(s, codeStart, code))
        return false;
    uint8_t sub = readByte(s);
    if (code == tableCode || code == tablePageCode)
        layOutTableCode(s, code, sub);
    skipData(s);
    return true;
}

}  // namespace perfconv
