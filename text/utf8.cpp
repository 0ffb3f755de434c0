#include "text/utf8.h"

namespace qz {

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The range the second byte of a sequence must lie in, after its lead byte;
// the bytes after the second are continuation bytes of any value.
struct Lead {
    size_t length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

Lead leadOf(unsigned char b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return {2, 0x80, 0xBF};
    if (b == 0xE0)
        return {3, 0xA0, 0xBF};
    if (b == 0xED)
        return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {3, 0x80, 0xBF};
    if (b == 0xF0)
        return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {4, 0x80, 0xBF};
    if (b == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

size_t utf8SequenceLength(std::string_view s)
{
    if (s.empty())
        return 0;
    auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80)
        return 1;
    Lead lead = leadOf(b0);
    if (lead.length == 0 || s.size() < lead.length)
        return 0;
    auto b1 = static_cast<unsigned char>(s[1]);
    if (b1 < lead.secondLow || b1 > lead.secondHigh)
        return 0;
    for (size_t i = 2; i < lead.length; ++i)
        if (!isContinuation(static_cast<unsigned char>(s[i])))
            return 0;
    return lead.length;
}

}  // namespace qz
