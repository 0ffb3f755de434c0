/*
 * Classifies a document by fixed byte positions in its 16-byte head, with wp50 as the answer
 * whenever a check fails. otherVersionReason words the result of wpcVersion for a message, while
 * wp5Kind reads the 5.x details separately.
 */
#include "perfconv/version.h"

namespace perfconv {

namespace {

constexpr uint32_t smallestDocumentOffset = 16;
constexpr uint8_t wordPerfectProduct = 1;
constexpr uint8_t documentFile = 0x0A;
constexpr uint8_t macintoshFile = 0x2C;
constexpr uint8_t farEastFile = 0x3A;
constexpr uint8_t wp6Major = 2;

uint8_t byteAt(std::string_view s, size_t i) { return static_cast<uint8_t>(s[i]); }

uint32_t documentOffset(std::string_view head)
{
    // Little-endian: 10 02 00 00 gives 0x210, or 528. The top byte is widened first because 0x80
    // would reach an int's sign bit.
    return byteAt(head, 4) | byteAt(head, 5) << 8 | byteAt(head, 6) << 16 | static_cast<uint32_t>(byteAt(head, 7)) << 24;
}

uint8_t majorVersion(std::string_view head) { return byteAt(head, 10); }

}  // namespace

WpcVersion wpcVersion(std::string_view head)
{
    // The length test comes first to keep the byteAt calls in range.
    if (head.size() < prefixHeadLength || !head.starts_with("\xFFWPC") ||
        documentOffset(head) < smallestDocumentOffset || byteAt(head, 8) != wordPerfectProduct)
        return WpcVersion::wp50;
    uint8_t fileType = byteAt(head, 9);
    if (fileType == macintoshFile)
        return WpcVersion::macintosh;
    // Far-East files (0x3A) leave here as wp50.
    if (fileType != documentFile || majorVersion(head) == 0)
        return WpcVersion::wp50;
    return majorVersion(head) == wp6Major ? WpcVersion::wp6 : WpcVersion::unknown;
}

Wp5Kind wp5Kind(std::string_view head)
{
    Wp5Kind kind;
    if (head.size() < prefixHeadLength || byteAt(head, 8) != wordPerfectProduct || majorVersion(head) != 0)
        return kind;
    kind.wp51 = byteAt(head, 11) == 1;
    kind.farEast = byteAt(head, 9) == farEastFile;
    return kind;
}

std::string otherVersionReason(std::string_view head)
{
    switch (wpcVersion(head)) {
    case WpcVersion::wp50: return {};
    case WpcVersion::wp6: return "WordPerfect 6 or later";
    case WpcVersion::macintosh: return "WordPerfect for Macintosh";
    // Byte 10 exists here, since unknown needs a full-length head.
    case WpcVersion::unknown: return "WordPerfect, unknown version " + std::to_string(majorVersion(head));
    }
    return {};
}

}  // namespace perfconv
