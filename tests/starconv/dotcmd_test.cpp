// Dot commands: page values, page breaks, ignored commands, words that are
// not commands, and the lines that are examined.

#include <gtest/gtest.h>

#include "tests/starconv/starconv_fixture.h"

using qztest::crlfLines;
using startest::convert;
using startest::header;
using startest::Page;

namespace {

// Runs whole conversions and compares everything written, so an obeyed command shows twice: in the
// page settings of the expected header, and in the body, where its own text must not appear. A
// case goes from cases() through the Dot parameter to one TEST_P, which joins header(page) and
// body into the expected output. A separate plain test sends a very long block of commands through
// the same convert call.
struct DotCase {
    std::string name;
    std::string document;
    Page page;
    std::string body;
};

void PrintTo(const DotCase& c, std::ostream* os) { *os << c.name; }

class Dot : public ::testing::TestWithParam<DotCase> {};

// Main group of a document without any text: the end mark alone, with no empty base row before it.
const std::string emptyMain = "\\=\r\n";
const std::string textLine = crlfLines({"\\+", "x", "\\="});

// Takes the values after conversion, not those typed. All five are ints, so swapping lm and tm
// would still compile.
Page with(int pl, int pf, int lm, int tm, int bm) { return Page{pl, pf, lm, tm, bm}; }

std::vector<DotCase> cases()
{
    // Results keep sixteen bits: 99999 becomes 34463, which doubled is 68926 and is cut again to
    // 3390. Byte 0xAE is a dot with bit 7 set; it opens a command on the first line but is placed
    // as a plain dot on the later one.
    return {
        {"PageLengthIsDoubled", ".pl 66\r\nx", with(132, 1, 9, 0, 12), textLine},
        {"TopMarginTimesOneAndAHalf", ".MT 3\r\nx", with(132, 1, 9, 4, 12), textLine},
        {"BottomMarginTimesOneAndAHalf", ".MB 8\r\nx", with(132, 1, 9, 0, 12), textLine},
        {"PageOffsetIsTheLeftMargin", ".PO 8\r\nx", with(132, 1, 8, 0, 12), textLine},
        {"HeaderMarginLowersTheTopMargin", ".MT 3\r\n.HM 2\r\nx", with(132, 1, 9, 1, 12), textLine},
        {"HeaderMarginTooLargeLeavesIt", ".MT 3\r\n.HM 5\r\nx", with(132, 1, 9, 4, 12), textLine},
        {"FooterMarginLowersTheBottomMargin", ".FM 2\r\nx", with(132, 1, 9, 0, 9), textLine},
        {"NoDigitsGiveZero", ".PL\r\n.PO -3\r\nx", with(0, 1, 0, 0, 12), textLine},
        {"NumberStopsAtItsFirstNonDigit", ".PO 1.5\r\nx", with(132, 1, 1, 0, 12), textLine},
        {"LaterValueWins", ".PL 10\r\n.PL 20\r\nx", with(40, 1, 9, 0, 12), textLine},
        {"LowSixteenBitsOfALargeNumber", ".PL 99999\r\n.MT 50000\r\nx", with(3390, 1, 9, 9464, 12), textLine},
        {"ManyDigitsStayExact", ".PO 1000000000000000000000065541\r\nx", with(132, 1, 5, 0, 12), textLine},
        {"OmitPageClearsThePageFlag", ".op\r\nx", with(132, 0, 9, 0, 12), textLine},
        {"NewPageWritesAFormFeedLine", "a\r\n.PA\r\nx",
         with(132, 1, 9, 0, 12), crlfLines({"\\+", "a\\,", "\\+", "\f", "\\+", "x", "\\="})},
        {"IgnoredCommandsAreConsumed", ".IG note\r\n.bp\r\n.UJ\r\n.CW 12\r\n.CP 3\r\n.LH 8\r\n.PN 2\r\n.PC 30\r\n.SR 3\r\nx",
         with(132, 1, 9, 0, 12), textLine},
        {"DoubleDotIsAComment", "..PL 20\r\nx", with(132, 1, 9, 0, 12), textLine},
        // An LF alone ends a command line, and the line after it is examined.
        {"CommandLinesEndAtALineFeedAlone", "a\n.PL 33\n.PA\r\n.PO 4\nx", with(66, 1, 4, 0, 12),
         crlfLines({"\\+", "a\\,", "\\+", "\f", "\\+", "x", "\\="})},
        {"TrailingCharactersMakeText", ".PL66\r\n.PL, 5\r\n",
         with(132, 1, 9, 0, 12), crlfLines({"\\+", ".PL66\\,", "\\+", "\\+", ".PL, 5\\,", "\\+", "\\="})},
        {"UnknownCommandIsText", ".XX text\r\n", with(132, 1, 9, 0, 12), crlfLines({"\\+", ".XX text\\,", "\\+", "\\="})},
        {"LeadingBlankIsNoCommand", " .PL 10", with(132, 1, 9, 0, 12), crlfLines({"\\+", " .PL 10", "\\="})},
        {"LeadingTabIsNoCommand", "x\r\n\t.PL 10", with(132, 1, 9, 0, 12),
         crlfLines({"\\+", "x\\,", "\\+", "\\+", "\\ \\ \\ \\ \\[.PL 10", "\\="})},
        {"FirstLineIsExaminedWhateverItsFirstByte", "\xAEPL 10\r\nx", with(20, 1, 9, 0, 12), textLine},
        {"LaterLineMustBeginPrintable", "x\r\n\xAEPL 10\r\n", with(132, 1, 9, 0, 12),
         crlfLines({"\\+", "x\\,", "\\+", "\\+", ".PL 10\\,", "\\+", "\\="})},
        {"FirstLineAfterACrIsExamined", "\r\n.PL 10\r\n", with(20, 1, 9, 0, 12), crlfLines({"\\+", "\\,", "\\+", "\\="})},
        {"LineAfterASoftReturnIsNot", "x\x8D\n.PL 10\r\n",
         with(132, 1, 9, 0, 12), crlfLines({"\\+", "x ", "\\+", "\\+", ".PL 10\\,", "\\+", "\\="})},
        {"CommandOnTheLastLineWithoutCr", "x\r\n.PL 30", with(60, 1, 9, 0, 12), crlfLines({"\\+", "x\\,", "\\+", "\\="})},
        {"CommandAloneEndsCleanly", ".OP", with(132, 0, 9, 0, 12), emptyMain},
        {"LineAfterTheFirstWordFollowsAsText", ".XX \x02" "b\x02\r\n",
         with(132, 1, 9, 0, 12), crlfLines({"\\+", ".XX \\4b\\1\\,", "\\+", "\\="})},
    };
}

}  // namespace

TEST_P(Dot, SetsThePageAndConsumesTheLine)
{
    const DotCase& c = GetParam();
    startest::Run r = convert(c.document);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header(c.page) + c.body);
}

// Case names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Starconv, Dot, ::testing::ValuesIn(cases()), [](const auto& info) { return info.param.name; });

TEST(Dot, LongBlockOfCommandLinesIsExaminedWithoutRecursion)
{
    std::string document;
    // One nested call per line would go 100000 deep and could exhaust the stack. The .PL 7 behind
    // the block proves that examination goes on after it, with 7 doubled to 14.
    for (int i = 0; i < 100000; ++i)
        document += ".IG\r\n";
    document += ".PL 7\r\nx";
    startest::Run r = convert(document);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header(Page{14, 1, 9, 0, 12}) + textLine);
}
