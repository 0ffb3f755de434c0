// The 5.0 dispatcher: text, the one-byte codes, skipped codes and the bytes
// it does not expect.

#include <gtest/gtest.h>

#include "perfconv/wp50/trans5.h"
#include "tests/perfconv/wp50/wp5fixture.h"

using qztest::fills;
using qztest::perfconvBytes;
using namespace wp5test;

namespace {

class Wp5Text : public ::testing::TestWithParam<DocCase5> {};

TEST_P(Wp5Text, WritesTheRowsWorkedOutByHand)
{
    expectDocument(GetParam());
}

// Literals are split before b because a hex escape would take it as a further digit. In the case
// with three 0xC5 bytes the second closes the skip, y is text, and the third opens a new skip that
// swallows b, leaving "ay". The length bytes 0x01, 0x80 make 0x8001, which is negative as a signed
// 16-bit number, so they show that the length is taken as unsigned. The last case passes its size,
// since otherwise the string would stop at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Wp5, Wp5Text,
    ::testing::Values(
        DocCase5{"letters after the margin fill", "ab", doc({"\\+", F10("ab")})},
        DocCase5{"a backslash is doubled", "a\\b", doc({"\\+", F10("a\\\\b")})},
        DocCase5{"a blank", "a b", doc({"\\+", F10("a b")})},
        DocCase5{"0xA2 is a blank", "a\xA2" "b", doc({"\\+", F10("a b")})},
        DocCase5{"0xA4 is a blank", "a\xA4" "b", doc({"\\+", F10("a b")})},
        DocCase5{"hard return", "a\n", doc({"\\+", F10("a\\,")})},
        DocCase5{"soft return 0x0D", "a\rb", doc({"\\+", F10("a "), "\\+", F10("b")})},
        DocCase5{"soft return 0x90", "a\x90" "b", doc({"\\+", F10("a "), "\\+", F10("b")})},
        DocCase5{"soft return 0x91", "a\x91" "b", doc({"\\+", F10("a "), "\\+", F10("b")})},
        DocCase5{"hard space", "a\xA0" "b", doc({"\\+", F10("a\\6t\\1b")})},
        DocCase5{"hyphen 0xA9", "a\xA9" "b", doc({"\\+", F10("a-b")})},
        DocCase5{"hyphen 0xAA", "a\xAA" "b", doc({"\\+", F10("a-b")})},
        DocCase5{"hyphen 0xAB", "a\xAB" "b", doc({"\\+", F10("a-b")})},
        DocCase5{"hyphen 0xAC", "a\xAC" "b", doc({"\\+", F10("a-b")})},
        DocCase5{"hyphen 0xAE", "a\xAE" "b", doc({"\\+", F10("a-b")})},
        DocCase5{"hyphen at a line end 0xAD", "a\xAD" "b", doc({"\\+", F10("a- "), "\\+", F10("b")})},
        DocCase5{"0xC5 skipped up to the next 0xC5", "a\xC5xy\xC5" "b", doc({"\\+", F10("ab")})},
        DocCase5{"0xC7 skipped up to the next 0xC7", "a\xC7xy\xC7" "b", doc({"\\+", F10("ab")})},
        DocCase5{"a skip ends at the first byte equal to the code", "a\xC5x\xC5y\xC5" "b",
                doc({"\\+", F10("ay")})},
        DocCase5{"0xD9 consumes N + 4 bytes", "a" + bytes({0xD9, 0x07, 5, 0}) + "vwxyz" + "b", doc({"\\+", F10("ab")})},
        DocCase5{"0xD1 skipped whole", "a" + bytes({0xD1, 0x00, 2, 0}) + "yz" + "b", doc({"\\+", F10("ab")})},
        DocCase5{"0xD7 skipped whole", "a" + bytes({0xD7, 0x00, 2, 0}) + "yz" + "b", doc({"\\+", F10("ab")})},
        DocCase5{"0xD8 skipped whole", "a" + bytes({0xD8, 0x00, 2, 0}) + "yz" + "b", doc({"\\+", F10("ab")})},
        DocCase5{"0xDB skipped whole", "a" + bytes({0xDB, 0x00, 2, 0}) + "yz" + "b", doc({"\\+", F10("ab")})},
        DocCase5{"a length of 32 KiB or more is skipped", "a" + bytes({0xD9, 0x00, 0x01, 0x80}) + std::string(0x8001, 'x') + "b",
                doc({"\\+", F10("ab")})},
        DocCase5{"a skip cut off by the end of the input", "a" + bytes({0xD9, 0x00, 0xFF, 0x7F}) + "xyz", doc({"\\+", F10("a")})},
        DocCase5{"math characters in math mode write nothing", "a\xA7\xA1\xA3\xA5\xA6\xA8" "b", doc({"\\+", F10("ab")})},
        DocCase5{"the end of the document area ends the text", std::string("ab\0cd", 5), doc({"\\+", F10("ab")})}));

// Every byte the dispatcher ignores: between two letters it leaves them side
// by side. The mode and end-of-centre codes write nothing either.
class Wp5Ignored : public ::testing::TestWithParam<int> {};

TEST_P(Wp5Ignored, WritesNothing)
{
    // With a letter on both sides, a blank, a row break or a swallowed following byte would all
    // show in the row.
    qztest::Conversion r = perfconvBytes(wp5("a" + bytes({GetParam()}) + "b"));
    EXPECT_EQ(r.output, doc({"\\+", F10("ab")}));
    // The empty list is what tells an ignored byte from an unanticipated one, which leaves the
    // same row.
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{});
}

// The last six values do change the column or math mode. Here they only have to leave the text
// alone; their effect on the modes is checked in ColumnAndMathModesBelongToTheCurrentGroup.
INSTANTIATE_TEST_SUITE_P(Wp5, Wp5Ignored,
                         ::testing::Values(0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x0B, 0x0C, 0x0E, 0x0F, 0x10, 0x11,
                                           0x12, 0x13, 0x14, 0x15, 0x16, 0x80, 0x81, 0x82, 0x86, 0x8A, 0x8B, 0x8C,
                                           0x8E, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x9A, 0x9B, 0x9E, 0x9F,
                                           0xB1, 0x83, 0x87, 0x88, 0xAF, 0xB0, 0xA7, 0xA8));

// Every unanticipated byte: one complaint naming it, nothing written, and
// the row is still brought up to the margin.
class Wp5Unanticipated : public ::testing::TestWithParam<int> {};

TEST_P(Wp5Unanticipated, ComplainsAndWritesNothing)
{
    int b = GetParam();
    // For codes from 0xDC up, "ab" is too short to be the rest of a whole variable-length code, so
    // nothing is skipped and both letters stay text.
    qztest::Conversion r = perfconvBytes(wp5(bytes({b}) + "ab"));
    EXPECT_EQ(r.output, doc({"\\+", F10("ab")}));
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{complaint("unanticipated code: " + bytes({b}))});
}

// Zero is left out because in the text it ends the document; it has its own test at the end. The
// list must share no value with Wp5Ignored, since the two tests expect different complaints.
std::vector<int> unanticipatedBytes()
{
    std::vector<int> v{0x01, 0x08, 0x09, 0x7F, 0x84, 0x85, 0x89, 0x8F, 0x99, 0x9C, 0x9D};
    for (int b = 0x17; b <= 0x1F; ++b)
        v.push_back(b);
    for (int b = 0xB2; b <= 0xBF; ++b)
        v.push_back(b);
    // A 5.1 file reads some of these, such as 0xC8 and 0xCF, as codes of fixed length. They belong
    // here because wp5 builds a 5.0 file.
    for (int b = 0xC8; b <= 0xCF; ++b)
        v.push_back(b);
    // The counter has to be wider than a byte, or b <= 0xFF would always hold.
    for (int b = 0xDC; b <= 0xFF; ++b)
        v.push_back(b);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Wp5, Wp5Unanticipated, ::testing::ValuesIn(unanticipatedBytes()));

TEST(Wp5Dispatch, AnUnanticipatedByteAloneStillStartsALine)
{
    qztest::Conversion r = perfconvBytes(wp5("\x01"));
    // No letter follows, so the ten fills come from handling the byte itself. Stray math
    // characters, by contrast, leave no row at all.
    EXPECT_EQ(r.output, doc({"\\+", fills(10)}));
}

TEST(Wp5Dispatch, TheOperandsOfAnUnanticipatedCodeAreText)
{
    qztest::Conversion r = perfconvBytes(wp5("\xC8" "ab"));
    EXPECT_EQ(r.output, doc({"\\+", F10("ab")}));
    EXPECT_EQ(complaints(r.err).size(), 1u);
}

TEST(Wp5Dispatch, AWholeUnknownVariableLengthCodeIsSkippedByItsLength)
{
    // 0xDC, subfunction 1, N = 7: three data bytes (a 0x00 among them),
    // the length again, the subfunction and the code byte.
    std::string code = bytes({0xDC, 0x01, 0x07, 0x00, 'x', 0x00, 'y', 0x07, 0x00, 0x01, 0xDC});
    // The code is 4 + 7 = 11 bytes long and b is the first byte behind it. If it were not skipped
    // as a whole, the zero in its length would end the document and b would be lost.
    qztest::Conversion r = perfconvBytes(wp5("a" + code + "b"));
    EXPECT_EQ(r.output, doc({"\\+", F10("ab")}));
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{complaint("unanticipated code: " + bytes({0xDC}))});
}

TEST(Wp5Dispatch, AnUnknownCodeWhoseEndDoesNotMatchHasItsBytesDispatched)
{
    // The closing code byte is wrong: the bytes after 0xDC are taken one by
    // one (0x01 a complaint, 0x07 ignored), and the first 0x00 of the length
    // ends the document.
    std::string code = bytes({0xDC, 0x01, 0x07, 0x00, 'x', 0x00, 'y', 0x07, 0x00, 0x01, 0xDD});
    qztest::Conversion r = perfconvBytes(wp5("a" + code + "b"));
    // The letter b stands behind the zero byte, so its absence shows that the text ended there.
    EXPECT_EQ(r.output, doc({"\\+", F10("a")}));
}

TEST(Wp5Dispatch, ABackslashAloneOnTheLastLineIsWritten)
{
    qztest::Conversion r = perfconvBytes(wp5("\\"));
    // The row has no margin fill: a backslash does not bring the row up to the margin as a letter
    // does.
    EXPECT_EQ(r.output, doc({"\\+", "\\\\"}));
}

TEST(Wp5Dispatch, ABackslashTakesNoColumn)
{
    Wp5Rig rig("a\\b");
    rig.run();
    EXPECT_EQ(rig.base().line, F10("a\\\\b"));
    // Ten columns of fill and one each for a and b make 12, although four characters follow the
    // fill.
    EXPECT_EQ(rig.base().pos, 12);
}

TEST(Wp5Dispatch, MathCharactersComplainOnlyOutsideMathMode)
{
    qztest::Conversion r = perfconvBytes(wp5("\xA1\xA1\xA1\xA7\xA1\xA3\xA5\xA6\xA8\xA1"));
    // Three 0xA1 come before 0xA7 turns math mode on and one after 0xA8 turns it off, which makes
    // four. The four math characters in between are silent.
    std::vector<std::string> stray(4, complaint("stray math character"));
    EXPECT_EQ(complaints(r.err), stray);
    EXPECT_EQ(r.output, doc({}));
}

TEST(Wp5Dispatch, ANoteNumberOutsideANoteIsReported)
{
    qztest::Conversion r = perfconvBytes(wp5("a\x8D" "b"));
    // Only the number byte is dropped; the text goes on behind it in the same row.
    EXPECT_EQ(r.output, doc({"\\+", F10("ab")}));
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{complaint("Unrecognized note code")});
}

TEST(Wp5Dispatch, ColumnAndMathModesBelongToTheCurrentGroup)
{
    struct ModeCase {
        int code;
        int qz::group::*mode;
        // It sets the opposite of the expected result, so a code that did nothing would fail the
        // test.
        void (qz::Writer::*before)();  // the mode the code finds
        int after;
    };
    constexpr auto col = &qz::group::ColMode;
    constexpr auto math = &qz::group::MathMode;
    constexpr auto colOn = &qz::Writer::startColumns;
    constexpr auto colOff = &qz::Writer::endColumns;
    constexpr auto mathOn = &qz::Writer::startMath;
    constexpr auto mathOff = &qz::Writer::endMath;
    for (ModeCase c : {ModeCase{0x87, col, colOff, 1}, ModeCase{0x88, col, colOn, 0}, ModeCase{0xAF, col, colOn, 0},
                       ModeCase{0xB0, col, colOn, 0}, ModeCase{0xA7, math, mathOff, 1},
                       ModeCase{0xA8, math, mathOn, 0}}) {
        // A new rig for each case keeps a mode set by one case from reaching the next.
        Wp5Rig rig("");
        // HEAD has to be current before the starting mode is set, so that both the mode and the
        // code act on it and not on MAIN.
        qz::GroupScope head(rig.s.w, qz::HEAD);
        (rig.s.w.*c.before)();
        // The code is passed sign-extended, as a signed byte would be: 0x87 becomes -121.
        perfconv::translate5(rig.s, static_cast<int16_t>(static_cast<int8_t>(c.code)));
        EXPECT_EQ(rig.s.w.groupOf(qz::HEAD).*c.mode, c.after) << c.code;
        // MAIN stays at 0 throughout, which shows that neither the starting mode nor the code
        // reached the other group.
        EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).*c.mode, 0) << c.code;
    }
}

TEST(Wp5Dispatch, AZeroByteInsideACodeIsUnanticipated)
{
    Wp5Rig rig("");
    // The dispatcher is called directly because a zero in the document would end the text before
    // it got here.
    perfconv::translate5(rig.s, 0);
    // The zero is appended as a char; written inside the literal, it would end the string and be
    // missing from the expected message.
    EXPECT_EQ(complaints(rig.err.str()), std::vector<std::string>{complaint(std::string("unanticipated code: ") + '\0')});
    EXPECT_EQ(rig.base().line, fills(10));
}

}  // namespace
