// The report's JSON strings: the usual escapes, valid UTF-8 kept as it is,
// and every byte outside valid UTF-8 written as \udcXX.

#include <gtest/gtest.h>

#include "text/json.h"

namespace {

std::string asJson(std::string_view s)
{
    // appendJsonString adds to what the string already holds, so each call starts from an empty
    // one.
    std::string out;
    qz::appendJsonString(out, s);
    return out;
}

}  // namespace

TEST(Json, StringsAreEscaped)
{
    struct Case {
        const char* title;
        std::string in, out;
    };
    std::vector<Case> cases{
        {"plain", "samples/letter.ws", "\"samples/letter.ws\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line ends and tab", "a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {"other control bytes", std::string("a\x01z\x1f", 4), "\"a\\u0001z\\u001f\""},
        {"a 0x00 byte", std::string("a\0b", 3), "\"a\\u0000b\""},
        {"two-byte UTF-8", "caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {"four-byte UTF-8", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        {"a Latin-1 byte", "caf\xE9.ws", "\"caf\\udce9.ws\""},
        {"a lone continuation byte", "\x80", "\"\\udc80\""},
        {"an overlong form", "\xC0\xAF", "\"\\udcc0\\udcaf\""},
        {"an encoded surrogate", "\xED\xA0\x80", "\"\\udced\\udca0\\udc80\""},
        {"a cut sequence at the end", "a\xE2\x82", "\"a\\udce2\\udc82\""},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\"\\udcf4\\udc90\\udc80\\udc80\""},
        {"0xFF", "\xFF", "\"\\udcff\""},
    };
    // The rows share one assertion, so the title tells which of them failed.
    for (const Case& c : cases)
        EXPECT_EQ(asJson(c.in), c.out) << c.title;
}
