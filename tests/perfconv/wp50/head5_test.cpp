// WordPerfect 5.0 headers and footers: which definitions are written, their
// header or footer lines and page selectors, and where their text ends.

#include <gtest/gtest.h>

#include "tests/perfconv/wp50/codes5_fixture.h"

namespace qztest {
namespace {

// The main text's lines after one page end at the start of a line.
std::string pageEndLines() { return crlfLines({"\\+", fills(10) + "\\/\x0C\\,", "\\+", ""}); }

std::string pages(int ends)
{
    std::string out;
    for (int i = 0; i < ends; ++i)
        out += pageEnd();
    return out;
}

std::string repeatedPageEndLines(int ends)
{
    std::string out;
    for (int i = 0; i < ends; ++i)
        out += pageEndLines();
    return out;
}

TEST(WP5Header, HeaderAOnPageOneGoesToTheHeaderGroupAndLeavesTheMainLineAlone)
{
    Conversion c = perfconvBytes(wp5("a" + hdFt(0, 1, "Hi") + "b"));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\HD", "\\+", fills(10) + "Hi", "\\="}) +
                            crlfLines({"\\+", fills(10) + "ab", "\\="}));
}

struct HdFtCase {
    const char* name;
    std::string area;
    std::string head;  // the header group's lines; empty when it is not used
    std::string main;
};

void PrintTo(const HdFtCase& k, std::ostream* os) { *os << k.name; }

class WP5HeaderCases : public ::testing::TestWithParam<HdFtCase> {};

TEST_P(WP5HeaderCases, WritesTheExpectedHeaderGroup)
{
    const HdFtCase& k = GetParam();
    Conversion c = perfconvBytes(wp5(k.area));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + k.head + k.main);
    EXPECT_EQ(c.err.find("complaint"), std::string::npos) << c.err;
}

INSTANTIATE_TEST_SUITE_P(
    HdFtSelectors, WP5HeaderCases,
    ::testing::Values(
        HdFtCase{"FooterBIsDropped", hdFt(3, 1, "Hi"), "", crlfLines({"\\="})},
        HdFtCase{"HeaderBIsDropped", hdFt(1, 1, "Hi"), "", crlfLines({"\\="})},
        HdFtCase{"OccurrenceTwoOnPageOneIsD", hdFt(2, 2, "Hi"),
                 crlfLines({"\\FD", "\\+", fills(10) + "Hi", "\\="}), crlfLines({"\\="})},
        HdFtCase{"OddPagesFooterOnPageOneIsE", hdFt(2, 3, "Hi"),
                 crlfLines({"\\FE", "\\+", fills(10) + "Hi", "\\="}), crlfLines({"\\="})},
        HdFtCase{"SwitchedOffOnPageFourIsOneEmptyLine", pages(3) + hdFt(0, 0, ""),
                 crlfLines({"\\H4", "\\+", "", "\\="}), repeatedPageEndLines(3) + crlfLines({"\\="})},
        HdFtCase{"SwitchedOffOnPageOneIsD", hdFt(2, 0, ""), crlfLines({"\\FD", "\\+", "", "\\="}),
                 crlfLines({"\\="})},
        HdFtCase{"OnPageNineTheDigit", pages(8) + hdFt(0, 1, "Hi"),
                 crlfLines({"\\H9", "\\+", fills(10) + "Hi", "\\="}), repeatedPageEndLines(8) + crlfLines({"\\="})},
        HdFtCase{"FromPageTenNothing", pages(9) + hdFt(0, 1, "Hi") + hdFt(0, 0, ""), "",
                 repeatedPageEndLines(9) + crlfLines({"\\="})},
        HdFtCase{"TwoHeadersOnOnePageAreBothWritten", hdFt(0, 1, "Hi") + hdFt(0, 1, "Yo"),
                 crlfLines({"\\HD", "\\+", fills(10) + "Hi", "\\=", "\\HD", "\\+", fills(10) + "Yo", "\\="}),
                 crlfLines({"\\="})},
        // 29 bytes of data make the length 33: the '!' of the text, equal to
        // the length's low byte, does not end the text; the code ends at its
        // stored length.
        HdFtCase{"ATextByteLikeTheLengthsLowByteDoesNotEndTheText", hdFt(0, 1, "Hi there! x") + "z",
                 crlfLines({"\\HD", "\\+", fills(10) + "Hi there! x", "\\="}),
                 crlfLines({"\\+", fills(10) + "z", "\\="})},
        HdFtCase{"TextWithAReturnIsTwoLines", hdFt(0, 1, "a\nb"),
                 crlfLines({"\\HD", "\\+", fills(10) + "a\\,", "\\+", fills(10) + "b", "\\="}), crlfLines({"\\="})}),
    [](const ::testing::TestParamInfo<HdFtCase>& info) { return std::string(info.param.name); });

TEST(WP5Header, UnrecognisedSubfunctionIsReportedAndSkipped)
{
    Conversion c = perfconvBytes(wp5(hdFt(7, 1, "Hi") + "z"));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(10) + "z", "\\="}));
    EXPECT_NE(c.err.find("\nPERFCONV complaint: unrecognized symbol - : 7."), std::string::npos) << c.err;
}

// 213 bytes of data: the low byte of the closing length word is 0xD5. The
// code is skipped by its length, so the document goes on after it.
TEST(WP5Header, ClosingLengthHoldingTheHeaderCodeIsSkipped)
{
    std::string area = hdFt(0, 0, std::string(195, 'x')) + "z";
    ASSERT_EQ(static_cast<unsigned char>(area[2]), 0xD5);
    Conversion c = perfconvBytes(wp5(area));
    EXPECT_EQ(c.output,
              perfHeader + crlfLines({"\\HD", "\\+", "", "\\="}) + crlfLines({"\\+", fills(10) + "z", "\\="}));
}

// A centred text inside the header swallows the byte that would end the
// header's text; the text still ends with the code, and the document goes
// on in the main text.
TEST(WP5Header, TextEndsAtTheCodesLengthWhenItsEndingByteIsSwallowed)
{
    std::string centred = bytes({0xC1, 0xE0, 0, 0, 0, 0, 40, 0, 0xC1});
    std::string boldEndingCentre = bytes({0xC3, 0x0C, 0xC3, 'a', 0x83, 0xC4, 0x0C, 0xC4});
    Conversion c = perfconvBytes(wp5(hdFt(0, 1, centred + boldEndingCentre) + "z"));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\HD", "\\+", fills(40) + "\\4a\\1", "\\="}) +
                            crlfLines({"\\+", fills(40) + "z", "\\="}));
    EXPECT_EQ(c.err.find("complaint"), std::string::npos) << c.err;
}

TEST(WP5Header, HeadersNestedWithoutEndStopAtTheBound)
{
    std::string area;
    for (int i = 0; i < 2000; ++i)
        area += bytes({0xD5, 0x00, 0x30, 0x00}) + std::string(7, 'x') + "\x01" + std::string(10, 'x');
    Conversion c = perfconvBytes(wp5(area));
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.err.find("codes nested too deeply"), std::string::npos);
}

}  // namespace
}  // namespace qztest
