// The WordPerfect 4.2 dispatcher: every byte value, text, returns, spaces,
// tabs, fonts, hyphens, math mode, skipped codes and complaints.

#include <gtest/gtest.h>

#include <vector>

#include "tests/perfconv/wp42/rig4.h"

using qztest::bytes;
using qztest::complaint;
using qztest::crlfLines;
using qztest::expectRow;
using qztest::fills;
using qztest::Rig4;
using qztest::RowCase;

namespace {

// Both ends are included. The counter is an int, so a range up to 0xFF ends instead of wrapping
// round.
std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int b = from; b <= to; ++b)
        v.push_back(b);
    return v;
}

// Lets a table mix single bytes and ranges; the parts are appended in order and duplicates are not
// removed.
std::vector<int> join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

const std::vector<int> ignoredBytes = {0x03, 0x04, 0x06, 0x07, 0x0E, 0x0F, 0x10, 0x11, 0x13, 0x14, 0x15,
                                       0x16, 0x81, 0x82, 0x86, 0x89, 0x8A, 0x8B, 0x90, 0x91, 0x92, 0x93,
                                       0x99, 0x9A, 0x9B};

// 0x00 belongs here because the rig feeds it straight to the dispatcher. In a whole conversion a
// zero in the main text ends the document instead, as the last test shows.
const std::vector<int> unanticipatedBytes = join({
    {0x00, 0x01, 0x02, 0x05, 0x08, 0x0B, 0x0C, 0x12},
    range(0x17, 0x1F),
    {0x7F, 0x80, 0x84, 0x85, 0x8C, 0x8D, 0x8E, 0x8F, 0x96, 0x97, 0x98, 0x9E, 0x9F, 0xAB},
    range(0xAF, 0xBB),
    {0xCD, 0xD2, 0xD3, 0xD4, 0xD6, 0xD9, 0xDD, 0xE5, 0xE6},
    range(0xF4, 0xFF),
});

// Each of these codes opens a stretch that runs to the next byte of the same value.
const std::vector<int> skippedCodes = join({
    range(0xC5, 0xCB),
    {0xCE, 0xCF, 0xD0, 0xD5, 0xD7, 0xD8, 0xDA, 0xDB, 0xDE, 0xDF, 0xE4},
    range(0xE7, 0xF0),
    {0xF1, 0xF2, 0xF3},
});

TEST(Wp42Dispatch, IgnoredBytesLeaveNoTrace)
{
    for (int b : ignoredBytes) {
        // A fresh rig for each byte, so that neither a row nor a complaint carries over from the
        // byte before.
        Rig4 r;
        r.feed(bytes({b}));
        EXPECT_EQ(r.base().line, "") << std::hex << b;
        // Still at the start of a line: not even the margin has been filled in.
        EXPECT_EQ(r.s.w.groupOf(qz::MAIN).NewLine, 1) << std::hex << b;
        EXPECT_EQ(r.complaints(), "") << std::hex << b;
    }
}

// Unlike an ignored byte, an unknown one first brings the row to the margin, column 10, and only
// then is dropped with a complaint.
TEST(Wp42Dispatch, UnanticipatedBytesComplainAfterPaddingTheRow)
{
    for (int b : unanticipatedBytes) {
        Rig4 r;
        r.feed(bytes({b}));
        EXPECT_EQ(r.base().line, fills(10)) << std::hex << b;
        EXPECT_EQ(r.base().pos, 10) << std::hex << b;
        // Building the string from a count and a character keeps 0x00 in the expected message,
        // where a C string would lose it.
        EXPECT_EQ(r.complaints(), complaint("unanticipated code: " + std::string(1, static_cast<char>(b))))
            << std::hex << b;
    }
}

TEST(Wp42Dispatch, TextBytesTakeOneColumnEach)
{
    for (int b = 0x21; b <= 0x7E; ++b) {
        // The backslash is written as two bytes and takes no column, so it has its own row case
        // below.
        if (b == 0x5C)
            continue;
        Rig4 r;
        r.feed(bytes({b}));
        EXPECT_EQ(r.base().line, fills(10) + static_cast<char>(b)) << std::hex << b;
        EXPECT_EQ(r.base().pos, 11) << std::hex << b;
        EXPECT_EQ(r.complaints(), "") << std::hex << b;
    }
}

TEST(Wp42Dispatch, SkippedCodesDropEverythingUpToTheirClosingByte)
{
    for (int b : skippedCodes) {
        Rig4 r;
        // Between the two code bytes lie a letter, a hard return and an unknown code. Had any of
        // them been dispatched, the row would hold an x, a line would have ended or a complaint
        // would have appeared; only the z after the closing byte may remain.
        r.feed(bytes({b, 'x', 0x0A, 0xB0, b, 'z'}));
        EXPECT_EQ(r.base().line, fills(10) + "z") << std::hex << b;
        EXPECT_EQ(r.complaints(), "") << std::hex << b;
    }
}

class Wp42DispatchRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(Wp42DispatchRow, BuildsTheBaseRow)
{
    const RowCase& c = GetParam();
    Rig4 r;
    r.feed(c.input);
    expectRow(c, r.base(), r);
}

// The number in each case is the column after the input, counted from the margin at 10. Font
// switches take no column: "a\6t\1b" ends at 13, three characters on. The tab mark \[ takes one:
// from column 10 come four fills and the mark, so the a ends at 16; from column 14 come five fills
// and the mark, reaching 20, and the x ends at 21. In the case of math mode and its group, the
// single complaint comes from the 0xA1 inside the header code, while the one after it finds the
// main group's mode still on.
INSTANTIATE_TEST_SUITE_P(
    Codes, Wp42DispatchRow,
    ::testing::Values(
        RowCase{"a backslash is doubled and takes no column", "a\\b", fills(10) + "a\\\\b", 12, ""},
        RowCase{"a blank", "a b", fills(10) + "a b", 13, ""},
        RowCase{"0xA2 and 0xA4 are blanks", bytes({'a', 0xA2, 'b', 0xA4, 'c'}), fills(10) + "a b c", 15, ""},
        RowCase{"hyphen codes", bytes({'a', 0xA9, 'b', 0xAA, 'c', 0xAC, 'd', 0xAE, 'e'}), fills(10) + "a-b-c-d-e",
                19, ""},
        RowCase{"hard space", bytes({'a', 0xA0, 'b'}), fills(10) + "a\\6t\\1b", 13, ""},
        RowCase{"tab at the start of a line", bytes({0x09, 'a'}), fills(14) + "\\[a", 16, ""},
        RowCase{"tab from column 14", bytes({'a', 'b', 'c', 'd', 0x09, 'x'}), fills(10) + "abcd" + fills(5) + "\\[x", 21,
                ""},
        RowCase{"underline", bytes({0x94, 'x', 0x95}), "\\!" + fills(10) + "x\\1", 11, ""},
        RowCase{"bold", bytes({0x9D, 'x', 0x9C}), "\\4" + fills(10) + "x\\1", 11, ""},
        RowCase{"math character outside math mode", bytes({0xA1}), "", 0, complaint("stray math character")},
        RowCase{"math characters in math mode", bytes({0xA7, 0xA1, 0xA3, 0xA5, 0xA6}), "", 0, ""},
        RowCase{"math mode off again", bytes({0xA7, 0xA8, 0xA6}), "", 0, complaint("stray math character")},
        RowCase{"math mode holds across returns and page breaks", bytes({0xA7, 0x0A, 0x0D, 0xDC, 0xDC, 0x8C, 0xA1}),
                "", 0, ""},
        RowCase{"math mode belongs to its group", bytes({0xA7, 0xE2, 0x02, 0x8D, 0xA1, 0xE2, 0xA1}),
                "", 0, complaint("stray math character")},
        RowCase{"end of centring with no centring", bytes({0x83}), "", 0,
                complaint("end-of-center with no begin")},
        RowCase{"unhandled code at the start of a line", bytes({0xB0, 'a'}), fills(10) + "a", 11,
                complaint("unanticipated code: \xB0")},
        RowCase{"0x00 inside flush-right text", bytes({0xC4, 0x20, 0, 0x0A, 0xC4, 0x00, 'a', 0x84}),
                fills(10) + "a", 11, complaint("unanticipated code: " + std::string(1, '\0'))},
        RowCase{"extended character", bytes({'a', 0xE1, 0xE0, 0xE1, 'b'}), fills(10) + "a\\7a\\1b", 13, ""},
        RowCase{"extended character in bold", bytes({0x9D, 0xE1, 0x41, 0xE1, 0x9C}),
                "\\4" + fills(10) + "\\1A\\4\\1", 11, ""},
        RowCase{"extended backslash is doubled", bytes({0xE1, 0x5C, 0xE1}), fills(10) + "\\\\", 11, ""},
        RowCase{"extended character with a wrong closing byte", bytes({0xE1, 0xE0, 0x41, 'b'}),
                fills(10) + "\\7a\\1b", 12, complaint("bad extended-character specification")}));

struct ExtCase {
    int code;
    std::string written;
};

class Wp42DispatchExtended : public ::testing::TestWithParam<ExtCase> {};

// The column is 11 for every entry, since the switches to a font and back to \1 add bytes to the
// row but no width.
TEST_P(Wp42DispatchExtended, WritesTheCharacterInItsSlot)
{
    Rig4 r;
    r.feed(bytes({0xE1, GetParam().code, 0xE1}));
    EXPECT_EQ(r.base().line, fills(10) + GetParam().written) << std::hex << GetParam().code;
    EXPECT_EQ(r.base().pos, 11);
}

// A few entries from each run of the PC character table.
INSTANTIATE_TEST_SUITE_P(
    Runs, Wp42DispatchExtended,
    ::testing::Values(ExtCase{0x01, " "}, ExtCase{0x07, "\\9Q\\1"}, ExtCase{0x15, "\\6S\\1"},
                      ExtCase{0x19, "\\8<\\1"}, ExtCase{0x7E, "~"}, ExtCase{0x7F, " "}, ExtCase{0x81, "\\5t\\1"},
                      ExtCase{0x9D, "\\6Y\\1"}, ExtCase{0x9E, "\\6 \\1"}, ExtCase{0xA4, "\\5n\\1"},
                      ExtCase{0xA6, "\\!a\\1"}, ExtCase{0xA8, "\\5?\\1"}, ExtCase{0xAB, "\\9H\\1"},
                      ExtCase{0xB3, "\\81\\1"}, ExtCase{0xDB, "\\84\\1"}, ExtCase{0xE3, "\\7p\\1"},
                      ExtCase{0xEC, "\\98\\1"}, ExtCase{0xED, "\\7f\\1"}, ExtCase{0xF0, "\\9_\\1"},
                      ExtCase{0xF5, "\\0j\\1"}, ExtCase{0xF6, "\\9:\\1"}, ExtCase{0xF8, "\\6.\\1"},
                      ExtCase{0xF9, "\\9Q\\1"}, ExtCase{0xFA, "\\9Q\\1"}, ExtCase{0xFB, "\\0e\\1"},
                      ExtCase{0xFC, "\\7h\\1"}, ExtCase{0xFD, "\\22\\1"}, ExtCase{0xFE, "\\9P\\1"}));

// The codes change only the flag of the current group; the row stays empty, without a margin.
TEST(Wp42Dispatch, ColumnModeCodesSetTheGroupFlag)
{
    Rig4 r;
    r.feed(bytes({0x87}));
    EXPECT_EQ(r.s.w.groupOf(qz::MAIN).ColMode, 1);
    r.feed(bytes({0x88}));
    EXPECT_EQ(r.s.w.groupOf(qz::MAIN).ColMode, 0);
    EXPECT_EQ(r.base().line, "");
}

struct LineCase {
    const char* title;
    std::string input;
    std::string lines;  // what the main group has written
    int rowNum;
};

class Wp42DispatchLines : public ::testing::TestWithParam<LineCase> {};

// Only finished lines reach the group's stream, so text after the last return is not among the
// expected lines. The row number is that of the row now open.
TEST_P(Wp42DispatchLines, WritesTheLines)
{
    const LineCase& c = GetParam();
    Rig4 r;
    r.feed(c.input);
    EXPECT_EQ(r.written(qz::MAIN), c.lines) << c.title;
    EXPECT_EQ(r.s.w.rowNum(), c.rowNum) << c.title;
}

// A soft return stands for a blank between words and adds one only if the row does not end in one
// already: "ab" and "ab " give the same line. 0xAD writes the hyphen, a blank and the end of the
// line by itself, and the c after it waits in the open row. Two hard returns on empty rows still
// write two filled rows and leave the count at 3.
INSTANTIATE_TEST_SUITE_P(
    Returns, Wp42DispatchLines,
    ::testing::Values(
        LineCase{"hard return", "ab\n", crlfLines({"\\+", fills(10) + "ab\\,"}), 2},
        LineCase{"soft return", "ab\r", crlfLines({"\\+", fills(10) + "ab "}), 2},
        LineCase{"soft return after a blank", "ab \r", crlfLines({"\\+", fills(10) + "ab "}), 2},
        LineCase{"hyphen at the end of a line", bytes({'a', 'b', 0xAD, 'c'}), crlfLines({"\\+", fills(10) + "ab- "}),
                 2},
        LineCase{"an empty paragraph", "\n\n", crlfLines({"\\+", fills(10) + "\\,", "\\+", fills(10) + "\\,"}), 3}));

// The row comes out without a margin fill, and a backslash takes no column, so at the end of input
// the column alone would not tell this row from an empty one.
TEST(Wp42Dispatch, ABackslashAloneOnTheLastLineIsWritten)
{
    auto c = qztest::perfconvBytes("\\");
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, qztest::perfHeader + crlfLines({"\\+", "\\\\", "\\="}));
}

struct CounterCase {
    const char* title;
    std::string input;  // ends in the unhandled code 0xB0
    int row, page;
};

class Wp42DispatchCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(Wp42DispatchCounters, ComplaintsNameTheRowAndPage)
{
    const CounterCase& c = GetParam();
    Rig4 r;
    r.feed(c.input);
    // The whole complaint text is compared, so the bytes before 0xB0 must not complain themselves.
    EXPECT_EQ(r.complaints(), complaint("unanticipated code: \xB0", c.row, c.page)) << c.title;
}

// Each return adds one to the row, a soft hyphen's included, and a page break sets the row back to
// 1 and adds one to the page. The break is three bytes long, and its last may be 0x00 without a
// complaint or an end of the document. In the last case the first break gives page 2, the return
// row 2, and the second break page 3, row 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, Wp42DispatchCounters,
    ::testing::Values(CounterCase{"first line", bytes({'a', 0xB0}), 1, 1},
                      CounterCase{"after a hard and a soft return", bytes({'a', 0x0A, 'b', 0x0D, 0xB0}), 3, 1},
                      CounterCase{"after a soft hyphen's return", bytes({'a', 0xAD, 0xB0}), 2, 1},
                      CounterCase{"a page break starts the rows again", bytes({'a', 0x0A, 0xDC, 0xDC, 0x8C, 0xB0}), 1,
                                  2},
                      CounterCase{"two page breaks", bytes({0xDC, 0xDC, 0x8C, 'a', 0x0A, 0xDC, 0xDC, 0x00, 0xB0}),
                                  1, 3}));

// With -s the text of the 0xF2 code is written rather than skipped. The a and the first zero leave
// nothing in the output; the second zero, between H and i, draws a complaint, but neither splits
// the word nor ends the document.
TEST(Wp42Dispatch, ZeroByteInCommentTextIsUnanticipated)
{
    auto c = qztest::perfconvBytes(bytes({0xF2, 'a', 0x00, 'H', 0x00, 'i', 0xF2}), {"-s"});
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, qztest::perfHeader + crlfLines({"\\+", fills(10) + "Hi ", "\\+", fills(10), "\\="}));
    // Searched for rather than compared, so other messages of the run do not matter here.
    EXPECT_NE(c.err.find(complaint("unanticipated code: " + std::string(1, '\0'))), std::string::npos);
}

// The x and its return after the zero are never converted, and the run still ends with status 0.
TEST(Wp42Dispatch, ZeroByteEndsTheDocument)
{
    auto c = qztest::perfconvBytes(bytes({'H', 'i', 0x0A, 0x00, 'x', 0x0A}));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, qztest::perfHeader + crlfLines({"\\+", fills(10) + "Hi\\,", "\\="}));
}

}  // namespace
