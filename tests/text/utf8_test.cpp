// The one UTF-8 check: well-formed sequences of one to four bytes are text;
// overlong forms, encoded surrogates, code points past U+10FFFF, lone
// continuation bytes and cut sequences are not.

#include <gtest/gtest.h>

#include "text/utf8.h"

TEST(Utf8, TellsTheLengthOfAValidSequenceAndZeroElsewhere)
{
    struct Case {
        const char* title;
        std::string bytes;
        size_t length;
    };
    for (const Case& c : std::vector<Case>{
             {"ASCII", "a", 1},
             {"a 0x00 byte", std::string(1, '\0'), 1},
             {"two bytes, the first of them", "\xC2\x80", 2},
             {"two bytes, the last of them", "\xDF\xBF", 2},
             {"three bytes", "\xE2\x82\xAC", 3},
             {"four bytes, up to U+10FFFF", "\xF4\x8F\xBF\xBF", 4},
             {"only the first sequence counts", "\xC3\xA9z", 2},
             {"overlong slash", "\xC0\xAF", 0},
             {"overlong two-byte lead C1", "\xC1\xBF", 0},
             {"overlong three-byte form", "\xE0\x80\xAF", 0},
             {"overlong four-byte form", "\xF0\x80\x80\xAF", 0},
             {"an encoded surrogate", "\xED\xA0\x80", 0},
             {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
             {"lead F5", "\xF5\x80\x80\x80", 0},
             {"a lone continuation byte", "\x80", 0},
             {"a cut sequence", "\xE2\x82", 0},
             {"a continuation byte missing inside", "\xE2\x28\xA1", 0},
             {"0xFF", "\xFF", 0},
             {"nothing", "", 0},
         })
        EXPECT_EQ(qz::utf8SequenceLength(c.bytes), c.length) << c.title;
}
