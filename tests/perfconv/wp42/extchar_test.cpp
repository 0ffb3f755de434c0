// The 4.2 extended-character code: a PC character between two 0xE1 bytes,
// placed in the font slot the table gives; and the skip to a code's closing
// byte that multi-byte codes use.

#include <gtest/gtest.h>

#include "perfconv/operands.h"
#include "tests/perfconv/wp42/rig4.h"

using qztest::complaint;
using qztest::fills;
using qztest::Rig4;

namespace {

struct ExtCase {
    const char* title;
    std::string input;  // the bytes after the opening 0xE1
    bool bold;          // translated in bold text
    std::string row;    // the base row after the code (no margin)
    std::string complaint;
};

class ExtendedChar : public ::testing::TestWithParam<ExtCase> {};

}  // namespace

TEST_P(ExtendedChar, WritesTheMappedCharacter)
{
    const ExtCase& c = GetParam();
    Rig4 rig(0);
    if (c.bold)
        rig.s.w.pushFont(qz::BOLD);
    rig.feed("\xE1" + c.input);
    EXPECT_EQ(rig.base().line, std::string(c.bold ? "\\4" : "") + c.row) << c.title;
    EXPECT_EQ(rig.base().pos, 1) << c.title;
    EXPECT_EQ(rig.complaints(), c.complaint) << c.title;
    EXPECT_EQ(rig.s.w.fontIndex(), c.bold ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ExtendedChar,
    ::testing::Values(ExtCase{"greek alpha", "\xE0\xE1", false, "\\7a\\1", ""},
                      ExtCase{"plain letter", "\x41\xE1", false, "A", ""},
                      ExtCase{"plain letter in bold", "\x41\xE1", true, "\\1A\\4", ""},
                      ExtCase{"underlined a", "\xA6\xE1", false, "\\!a\\1", ""},
                      ExtCase{"symbol blank", "\x9E\xE1", false, "\\6 \\1", ""},
                      ExtCase{"backslash is doubled", "\x5C\xE1", false, "\\\\", ""},
                      ExtCase{"wrong closing byte", "\xE0\x41", false, "\\7a\\1",
                              complaint("bad extended-character specification")}));

TEST(ExtendedChar, ClosingByteIsConsumedEitherWay)
{
    Rig4 rig(0);
    rig.feed("\xE1\xE0\x41z");
    EXPECT_EQ(rig.base().line, "\\7a\\1z");
}

TEST(ExtendedChar, MarginPlacementComesFirst)
{
    Rig4 rig;
    rig.feed("\xE1\xE0\xE1");
    EXPECT_EQ(rig.base().line, fills(10) + "\\7a\\1");
    EXPECT_EQ(rig.base().pos, 11);
}

TEST(FindNext, StopsAfterTheMatchOrAtTheEnd)
{
    Rig4 rig;
    const std::string input("ab\0c\xC5z", 6);
    rig.s.inFile.openMemory(input);
    perfconv::findNext(rig.s, static_cast<char>(0xC5));
    EXPECT_EQ(rig.s.tell(), 5);  // a 0x00 byte on the way is ordinary
    perfconv::findNext(rig.s, static_cast<char>(0xC5));
    EXPECT_TRUE(rig.s.atEnd());
}
