// 5.0 extended characters: the entries of every set, runs of one font, the
// switch back, doubled backslashes, sets without a table.

#include <gtest/gtest.h>

#include "perfconv/wp50/charset5.h"
#include "tests/perfconv/wp50/wp5fixture.h"

using qztest::perfconvBytes;
using namespace wp5test;

namespace {

// The character number precedes the set in the bytes and in the parameters, the reverse of
// EntryCase: ext(9, 1) is character 9 of set 1. Swapped arguments still build a well-formed code,
// but for another character.
std::string ext(int code, int set) { return bytes({0xC0, code, set, 0xC0}); }

// The set comes first here, so the test body passes the two fields to ext in the opposite order.
struct EntryCase {
    int set, code;
    std::string written;  // the font escape and the character as they stand in the row
};

class Wp5CharsetEntry : public ::testing::TestWithParam<EntryCase> {};

// Each case is the first extended character of its document, so it always
// carries its font escape.
TEST_P(Wp5CharsetEntry, WritesTheFontAndTheCharacter)
{
    const EntryCase& c = GetParam();
    qztest::Conversion r = perfconvBytes(wp5(ext(c.code, c.set)));
    // The whole row is compared, so this also shows that no switch back follows when the text ends
    // behind the character: set 0, number 7 leaves \9Q and no \1.
    EXPECT_EQ(r.output, doc({"\\+", F10(c.written)}));
    // Blanks for numbers beyond a table must come without a complaint too.
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{});
}

// The escape is a backslash and a single font digit, and whatever follows is the character. So \50
// is the character 0 of font 5, \61 the character 1 of font 6 and \01 the character 1 of font 0. A
// character that is itself a backslash is doubled behind its escape, as in \1\\.
INSTANTIATE_TEST_SUITE_P(
    Wp5, Wp5CharsetEntry,
    ::testing::Values(
        EntryCase{0, 0, "\\1 "}, EntryCase{0, 7, "\\9Q"}, EntryCase{0, 20, "\\6P"}, EntryCase{0, 21, "\\6S"},
        EntryCase{0, 24, "\\8I"}, EntryCase{0, 27, "\\8J"}, EntryCase{0, 32, "\\1 "}, EntryCase{0, 33, "\\1!"},
        EntryCase{0, 65, "\\1A"}, EntryCase{0, 92, "\\1\\\\"}, EntryCase{0, 126, "\\1~"},
        EntryCase{1, 0, "\\5`"}, EntryCase{1, 8, "\\5-"}, EntryCase{1, 9, "\\1'"}, EntryCase{1, 14, "\\50"},
        EntryCase{1, 36, "\\5$"}, EntryCase{1, 78, "\\5#"}, EntryCase{1, 150, "\\5L"}, EntryCase{1, 165, "\\55"},
        EntryCase{1, 174, "\\5|"}, EntryCase{1, 175, "\\5\\\\"}, EntryCase{1, 231, "\\1 "},
        EntryCase{2, 0, "\\1 "}, EntryCase{2, 5, "\\1 "}, EntryCase{2, 27, "\\1 "},
        EntryCase{3, 0, "\\87"}, EntryCase{3, 5, "\\8)"}, EntryCase{3, 24, "\\8Z"}, EntryCase{3, 52, "\\8+"},
        EntryCase{3, 53, "\\8~"}, EntryCase{3, 54, "\\1 "}, EntryCase{3, 85, "\\1 "},
        EntryCase{4, 0, "\\9Q"}, EntryCase{4, 1, "\\9q"}, EntryCase{4, 3, "\\9Q"}, EntryCase{4, 7, "\\5!"},
        EntryCase{4, 17, "\\9H"}, EntryCase{4, 18, "\\9F"},
        EntryCase{4, 2, "\\9P"}, EntryCase{4, 4, "\\61"}, EntryCase{4, 8, "\\5?"}, EntryCase{4, 37, "\\6."},
        EntryCase{4, 46, "\\8)"}, EntryCase{4, 47, "\\9P"}, EntryCase{4, 56, "\\8-"}, EntryCase{4, 78, "\\1 "},
        EntryCase{5, 16, "\\0!"}, EntryCase{5, 17, "\\01"}, EntryCase{5, 0, "\\1 "}, EntryCase{5, 34, "\\1 "},
        EntryCase{6, 0, "\\8["}, EntryCase{6, 1, "\\9+"}, EntryCase{6, 6, "\\0/"}, EntryCase{6, 7, "\\0\\\\"},
        EntryCase{6, 12, "\\5~"}, EntryCase{6, 36, "\\7m"}, EntryCase{6, 44, "\\9'"}, EntryCase{6, 108, "\\6."},
        EntryCase{6, 138, "\\6>"}, EntryCase{6, 179, "\\8F"}, EntryCase{6, 208, "\\9m"}, EntryCase{6, 215, "\\0R"},
        EntryCase{6, 217, "\\1 "},
        EntryCase{7, 0, "\\0i"}, EntryCase{7, 6, "\\9S"}, EntryCase{7, 21, "\\1{"}, EntryCase{7, 67, "\\0\\\\"},
        EntryCase{7, 85, "\\8L"}, EntryCase{7, 99, "\\8@"}, EntryCase{7, 140, "\\1\\\\"}, EntryCase{7, 150, "\\0y"},
        EntryCase{7, 158, "\\9w"}, EntryCase{7, 222, "\\1 "},
        EntryCase{8, 0, "\\7A"}, EntryCase{8, 1, "\\7a"}, EntryCase{8, 6, "\\0#"}, EntryCase{8, 39, "\\1 "},
        EntryCase{8, 68, "\\7w"}, EntryCase{8, 197, "\\1F"}, EntryCase{8, 199, "\\1 "},
        // Numbers beyond a set's table come out as the standard blank.
        EntryCase{0, 127, "\\1 "}, EntryCase{0, 255, "\\1 "}, EntryCase{2, 28, "\\1 "}, EntryCase{5, 35, "\\1 "},
        EntryCase{8, 200, "\\1 "}));

class Wp5CharsetRun : public ::testing::TestWithParam<DocCase5> {};

TEST_P(Wp5CharsetRun, WriteTheRowsWorkedOutByHand)
{
    const DocCase5& c = GetParam();
    qztest::Conversion r = perfconvBytes(wp5(c.body));
    EXPECT_EQ(r.output, c.expected) << c.title;
    // The cases with an unusable set are held to this as well: set 9 and set byte 0x80 are dropped
    // silently.
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{}) << c.title;
}

// The switch back is put off until a letter needs it. After \7a a blank is written still in font
// 7, and only x brings \1. It is written even when the font number stays the same, hence \1A\1b.
// In the stack case attribute 12 has put font 4 on top, so x gets \4, and \1 appears only when the
// attribute ends.
INSTANTIATE_TEST_SUITE_P(
    Wp5, Wp5CharsetRun,
    ::testing::Values(
        DocCase5{"the first extended character carries its escape and the next letter switches back",
                ext(0x41, 0) + "b", doc({"\\+", F10("\\1A\\1b")})},
        DocCase5{"a run of one font carries one escape", ext(0, 8) + ext(1, 8), doc({"\\+", F10("\\7Aa")})},
        DocCase5{"a possessive keeps its apostrophe", "Lucid" + ext(9, 1) + "s", doc({"\\+", F10("Lucid\\1'\\1s")})},
        DocCase5{"blanks belong to the run; the switch back comes before the letter", ext(1, 8) + " x",
                doc({"\\+", F10("\\7a \\1x")})},
        DocCase5{"a change of font inside a run", ext(1, 8) + ext(175, 1) + ext(0, 8), doc({"\\+", F10("\\7a\\5\\\\\\7A")})},
        DocCase5{"a letter between two runs of one font", ext(1, 8) + "x" + ext(1, 8), doc({"\\+", F10("\\7a\\1x\\7a")})},
        DocCase5{"the escape back is to the font on top of the stack",
                bytes({0xC3, 12, 0xC3}) + ext(1, 8) + "x" + bytes({0xC4, 12, 0xC4}), doc({"\\+", "\\4" + F10("\\7a\\4x\\1")})},
        DocCase5{"a set above 8 writes nothing and reads all four bytes", "a" + ext(3, 9) + "b", doc({"\\+", F10("ab")})},
        DocCase5{"a negative set writes nothing", "a" + ext(3, 0x80) + "b", doc({"\\+", F10("ab")})}));

TEST(Wp5Charset, ADoubledBackslashTakesOneColumn)
{
    Wp5Rig rig(ext(175, 1));
    rig.run();
    EXPECT_EQ(rig.base().line, F10("\\5\\\\"));
    // The margin fill takes 10 columns and the character one, which gives 11; the escape and the
    // second backslash count for nothing. A backslash typed as plain text differs: it takes no
    // column at all.
    EXPECT_EQ(rig.base().pos, 11);
}

TEST(Wp5Charset, AWrongClosingByteIsReportedAndDropped)
{
    qztest::Conversion r = perfconvBytes(wp5(bytes({0xC0, 0x41, 0, 'X'}) + "b"));
    // The wrong fourth byte is still consumed as part of the code. The row equals that of a
    // well-formed code, and X does not appear in front of b.
    EXPECT_EQ(r.output, doc({"\\+", F10("\\1A\\1b")}));
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{complaint("bad extended-character specification")});
}

TEST(Wp5Charset, EveryNumberOfEverySetHasAnEntry)
{
    // Both counters are int: a uint8_t code would wrap from 255 to 0 and the inner loop would
    // never end. The assertion stops at the first null among the 9 * 256 pairs and prints its set
    // and number.
    for (int set = 0; set <= 8; ++set)
        for (int code = 0; code < 256; ++code)
            ASSERT_NE(perfconv::ext5char(set, static_cast<uint8_t>(code)), nullptr) << set << ' ' << code;
    // Null means that there is no such set, which is different from a blank entry. A number beyond
    // the table of sets 0 to 8 gives the standard blank, while sets 9 and -1 have nothing to
    // write.
    EXPECT_EQ(perfconv::ext5char(9, 0), nullptr);
    EXPECT_EQ(perfconv::ext5char(-1, 0), nullptr);
}

}  // namespace
