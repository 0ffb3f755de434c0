// Confirming the stored length of a variable-length code.

#include "perfconv/wp50/varcode5.h"

#include <array>

#include "perfconv/wp50/span5.h"

namespace perfconv {

namespace {

// The code byte, the subfunction and the two length bytes.
constexpr size_t codeHead = 4;

// The casts keep a byte of 0x80 or more from being sign-extended over the other half. Bytes 2C 01
// give 300.
uint16_t storedLength(const std::array<char, codeHead>& head)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(head[2]) | static_cast<uint8_t>(head[3]) << 8);
}

}  // namespace

bool wholeVariableCode(Perfconv& s, int64_t codeStart, uint8_t code)
{
    std::array<char, codeHead> head{};
    if (codeStart < 0 || s.inFile.readAt(codeStart, head.data(), head.size()) != head.size() ||
        static_cast<uint8_t>(head[0]) != code)
        return false;
    uint16_t n = storedLength(head);
    int64_t copies = codeStart + n;
    // A length below 4 would put the copies on top of the head itself. For a code at offset 100
    // with N = 8 they fill 108 to 111, so the limit must be at least 112.
    if (n < codeHead || (s.inputLimit >= 0 && copies + static_cast<int64_t>(codeHead) > s.inputLimit))
        return false;
    std::array<char, codeHead> copy{};
    if (s.inFile.readAt(copies, copy.data(), copy.size()) != copy.size())
        return false;
    // The tail mirrors the head: the length still low byte first, then subfunction and code byte.
    return copy[0] == head[2] && copy[1] == head[3] && copy[2] == head[1] && copy[3] == head[0];
}

CodeText codeText(Perfconv& s, int64_t codeStart, uint8_t code, uint8_t low, uint8_t high)
{
    CodeText t;
    t.LengWord1 = low;
    // Unconfirmed, end stays -1 and nextTextByte stops at the low byte instead.
    if (wholeVariableCode(s, codeStart, code))
        t.end = codeStart + (low | high << 8);
    return t;
}

bool nextTextByte(Perfconv& s, const CodeText& t, int16_t& ch)
{
    if (t.confirmed() && s.tell() >= t.end)
        return false;
    ch = s.nextchar();
    if (s.atEnd())
        return false;
    return t.confirmed() || static_cast<uint8_t>(ch) != t.LengWord1;
}

}  // namespace perfconv
