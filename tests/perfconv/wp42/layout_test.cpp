// Layout codes of WordPerfect 4.2: margins, indents, line spacing, centring,
// flush right, page breaks, tab settings, the summary and comments, and the
// bound on codes nested inside one another.

#include <gtest/gtest.h>

#include "tests/perfconv/wp42/rig4.h"

using qztest::bytes;
using qztest::complaint;
using qztest::crlfLines;
using qztest::expectRow;
using qztest::fills;
using qztest::Rig4;

namespace {

// Feeds short byte sequences holding layout codes to the 4.2 translator and compares what they
// leave behind: margin values, the row in progress, finished lines in the group streams, page and
// row numbers, and complaints. The table-driven tests build a fresh Rig4 per case, feed the input
// and read the state afterwards. A line still in progress is looked at in its row, since it
// reaches the stream only once a return or page break ends it. The summary and nesting tests run a
// whole conversion through perfconvBytes instead, because they check an option, the exit status or
// the complete output.
size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // The search resumes behind the whole match, so overlapping finds count once. The searched
    // text must not be empty, or the position would never advance.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The expected values come in three pairs: the hard margins; the soft margins, which indents
// change and a hard return puts back to the hard ones; and l and r, the pair in force, whose left
// side a margin release moves alone until the next return. A margin set changes all three pairs.
struct MarginCase {
    const char* title;
    int offset;  // the -m option
    std::string input;
    int hardL, hardR, softL, softR, l, r;
    std::string complaints;
};

// The plain tests further down use the same suite name without this fixture; the cases here are
// listed under the prefix Codes/, which keeps the two apart.
class Wp42Margins : public ::testing::TestWithParam<MarginCase> {};

TEST_P(Wp42Margins, SetTheMarginValues)
{
    const MarginCase& c = GetParam();
    Rig4 rig(c.offset);
    rig.feed(c.input);
    const qz::Writer& w = rig.s.w;
    EXPECT_EQ(w.margins().hardLmargin, c.hardL) << c.title;
    EXPECT_EQ(w.margins().hardRmargin, c.hardR) << c.title;
    EXPECT_EQ(w.margins().softLmargin, c.softL) << c.title;
    EXPECT_EQ(w.margins().softRmargin, c.softR) << c.title;
    EXPECT_EQ(w.margins().lMargin, c.l) << c.title;
    EXPECT_EQ(w.margins().rMargin, c.r) << c.title;
    EXPECT_EQ(rig.complaints(), c.complaints) << c.title;
}

// A margin set carries the old pair and then the new one: 0x0A 0x4A is 10 and 74, 0x05 0x46 is 5
// and 70. With -m 15 the new pair grows by 15 - 10 = 5, to 10 and 75. Release and indent-both
// carry a distance, so -m leaves it alone, while indent-left names a column: 0x14 is 20, and -m 12
// makes it 22. A wrong closing byte costs a complaint, but the values still take effect.
INSTANTIATE_TEST_SUITE_P(
    Codes, Wp42Margins,
    ::testing::Values(
        MarginCase{"margin set", 10, bytes({0xC0, 0x0A, 0x4A, 0x05, 0x46, 0xC0}), 5, 70, 5, 70, 5, 70, ""},
        MarginCase{"margin set shifted by -m 15", 15, bytes({0xC0, 0x0A, 0x4A, 0x05, 0x46, 0xC0}), 10, 75, 10, 75,
                   10, 75, ""},
        MarginCase{"margin set with a wrong closing byte", 10, bytes({0xC0, 0x0A, 0x4A, 0x05, 0x46, 0xC1}), 5, 70, 5,
                   70, 5, 70, complaint("bad margin-set sequence")},
        MarginCase{"margin release", 10, bytes({0xC2, 0x05, 0xC2}), 10, 74, 10, 74, 5, 74, ""},
        MarginCase{"margin release is not shifted by -m", 15, bytes({0xC2, 0x05, 0xC2}), 15, 79, 15, 79, 10, 79, ""},
        MarginCase{"margin release with a wrong closing byte", 10, bytes({0xC2, 0x05, 0x41}), 10, 74, 10, 74, 5, 74,
                   complaint("bad margin release sequence")},
        MarginCase{"indent left", 10, bytes({0xCC, 0x00, 0x14, 0xCC}), 10, 74, 20, 74, 20, 74, ""},
        MarginCase{"indent left shifted by -m 12", 12, bytes({0xCC, 0x00, 0x14, 0xCC}), 12, 76, 22, 76, 22, 76, ""},
        MarginCase{"indent left with a wrong closing byte", 10, bytes({0xCC, 0x00, 0x14, 0x00}), 10, 74, 20, 74, 20,
                   74, complaint("bad indent-left sequence")},
        MarginCase{"indent both", 10, bytes({0xE0, 0x00, 0x05, 0xE0}), 10, 74, 15, 69, 15, 69, ""},
        MarginCase{"indent both twice", 10, bytes({0xE0, 0x00, 0x05, 0xE0, 0xE0, 0x00, 0x05, 0xE0}), 10, 74, 20, 64,
                   20, 64, ""},
        MarginCase{"indent both is not shifted by -m", 15, bytes({0xE0, 0x00, 0x05, 0xE0}), 15, 79, 20, 74, 20, 74,
                   ""},
        MarginCase{"indent both with a wrong closing byte", 10, bytes({0xE0, 0x00, 0x05, 0xE1}), 10, 74, 15, 69, 15,
                   69, complaint("bad indent-both sequence")},
        MarginCase{"a hard return restores the hard margins", 10,
                   bytes({0xE0, 0x00, 0x05, 0xE0, 0xCC, 0x00, 0x1E, 0xCC, 0x0A}), 10, 74, 10, 74, 10, 74, ""},
        MarginCase{"a soft return restores the soft margins", 10,
                   bytes({0xCC, 0x00, 0x14, 0xCC, 0xC2, 0x05, 0xC2, 0x0D}), 10, 74, 20, 74, 20, 74, ""}));

// 0xC1 also opens a spacing code. Were it read again as one, a and b would be swallowed as its
// values and the line would widen. Supers staying at 1 and both letters standing from column 5
// show that the byte went with the margin set.
TEST(Wp42Margins, TheDroppedClosingByteIsNotTakenAsACode)
{
    Rig4 rig;
    rig.feed(bytes({0xC0, 0x0A, 0x4A, 0x05, 0x46, 0xC1, 'a', 'b'}));
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Supers, 1);
    EXPECT_EQ(rig.base().line, fills(5) + "ab");
}

// The indent to column 20 outlasts the soft return, so a and b both start there; the hard return
// ends it. The release then moves c to 10 - 5 = 5, and the soft return after it puts d back at 10.
TEST(Wp42Margins, TextFollowsTheMarginsInForce)
{
    Rig4 rig;
    rig.feed(bytes({0xCC, 0x00, 0x14, 0xCC, 'a', 0x0D, 'b', 0x0A, 0xC2, 0x05, 0xC2, 'c', 0x0D, 'd'}));
    EXPECT_EQ(rig.written(qz::MAIN),
              crlfLines({"\\+", fills(20) + "a ", "\\+", fills(20) + "b\\,", "\\+", fills(5) + "c "}));
    EXPECT_EQ(rig.base().line, fills(10) + "d");
}

// The rows follow s / 2 above the base row, but at least 1, and (s - 1) / 2 below it, in whole
// numbers: 5 gives 2 and 2, 6 gives 3 and 2. A value of 12 would give 6 and 5 and is held at 5 and
// 5. 0xFE gives 1 and 0 like the smallest values, so it does not count as a large spacing.
struct SpacingCase {
    int s;  // half lines
    int supers, subs;
};

class Wp42Spacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(Wp42Spacing, WidensTheLineInProgress)
{
    const SpacingCase& c = GetParam();
    Rig4 rig;
    rig.feed(bytes({0xC1, 0x02, c.s, 0xC1}));
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Supers, c.supers) << c.s;
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Subs, c.subs) << c.s;
    // The extra height sits in the rows counted above, so the group's LineSpacing must not rise as
    // well.
    EXPECT_LE(rig.s.w.groupOf(qz::MAIN).LineSpacing, 1.0) << c.s;
    EXPECT_EQ(rig.complaints(), "") << c.s;
}

// Spacings of 12 half lines and more keep to five rows above and below.
INSTANTIATE_TEST_SUITE_P(HalfLines, Wp42Spacing,
                         ::testing::Values(SpacingCase{0x00, 1, 0}, SpacingCase{0x01, 1, 0}, SpacingCase{0x02, 1, 0},
                                           SpacingCase{0x03, 1, 1}, SpacingCase{0x04, 2, 1}, SpacingCase{0x05, 2, 2},
                                           SpacingCase{0x06, 3, 2}, SpacingCase{0x0B, 5, 5}, SpacingCase{0x0C, 5, 5},
                                           SpacingCase{0x0D, 5, 5}, SpacingCase{0x7F, 5, 5},
                                           SpacingCase{0xFE, 1, 0}));

// Four half lines make two rows above the base row and one below, hence two \+ lines up to a and
// one \- after it. The widening ends with its line: b is back to a single row above.
TEST(Wp42Spacing, DoubleSpacingWritesTheExtraRowsOfOneLine)
{
    Rig4 rig;
    rig.feed(bytes({0xC1, 0x02, 0x04, 0xC1, 'a', 0x0A, 'b', 0x0A}));
    EXPECT_EQ(rig.written(qz::MAIN),
              crlfLines({"\\+", "\\+", fills(10) + "a\\,", "\\-", "\\+", fills(10) + "b\\,"}));
}

// The value counts even when the closing byte is wrong, so 4 half lines still give 2 rows above
// and 1 below.
TEST(Wp42Spacing, AWrongClosingByteStillWidensTheLine)
{
    Rig4 rig;
    rig.feed(bytes({0xC1, 0x02, 0x04, 0xC2}));
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Supers, 2);
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Subs, 1);
    EXPECT_EQ(rig.complaints(), complaint("bad spacing-set sequence"));
}

// x stands two rows up when a spacing of 2 half lines, worth only one row above, arrives.
// Shrinking the line to that would lose the row that holds x, so both raised rows are written.
TEST(Wp42Spacing, NeverDropsRowsTheLineAlreadyUses)
{
    Rig4 rig;
    rig.feed(bytes({0xBE, 0xBE, 'x', 0xBF, 0xBF, 0xC1, 0x02, 0x02, 0xC1, 0x0A}));
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+          x", "\\+", fills(11) + "\\,"}));
}

// Cases whose row is the current row after the input.
using TextCodeCase = qztest::RowCase;

class Wp42TextCodes : public ::testing::TestWithParam<TextCodeCase> {};

TEST_P(Wp42TextCodes, PlaceTheirText)
{
    const TextCodeCase& c = GetParam();
    Rig4 rig;
    rig.feed(c.input);
    // The row comes from the current group's current row and not from the base row, because a case
    // may end while still raised, as the one with the script row does.
    expectRow(c, rig.s.w.groupOf(rig.s.w.currentGroup()).cur(), rig);
}

// The fourth byte is the column where the text starts: 0x28 is 40, so Hi and x end at 43. If a tab
// has gone past the column, its fills are taken away again: ab ends at 12, and column 0x0C brings
// Hi back to 12. Typed characters stay: abcd reaches 14, so column 11 cannot be met and Hi ends at
// 16.
INSTANTIATE_TEST_SUITE_P(
    Centre, Wp42TextCodes,
    ::testing::Values(
        TextCodeCase{"centred at the start of a line", bytes({0xC3, 0, 0, 0x28, 0xC3, 'H', 'i', 0x83, 'x'}),
                     fills(40) + "Hix", 43, ""},
        TextCodeCase{"cut back over a tab's fills and mark", bytes({'a', 'b', 0x09, 0xC3, 0, 0, 0x0C, 0xC3, 'H', 'i', 0x83}),
                     fills(10) + "abHi", 14, ""},
        TextCodeCase{"text is never cut back", bytes({'a', 'b', 'c', 'd', 0xC3, 0, 0, 0x0B, 0xC3, 'H', 'i', 0x83}),
                     fills(10) + "abcdHi", 16, ""},
        TextCodeCase{"a fill after a backslash stays",
                     bytes({'a', '\\', 0x09, 0xC3, 0, 0, 0x0B, 0xC3, 'H', 'i', 0x83}), fills(10) + "a\\\\\\ Hi", 14,
                     ""},
        TextCodeCase{"a script row's blanks stay", bytes({0xBE, 'x', 0xC3, 0, 0, 0x02, 0xC3, 'y', 0x83}),
                     "          xy", 12, ""},
        TextCodeCase{"ended by 0xFF", bytes({0xC3, 0, 0, 0x0C, 0xC3, 'a', 0xFF, 'b'}), fills(12) + "ab", 14, ""},
        TextCodeCase{"ended by 0x00", bytes({0xC3, 0, 0, 0x0C, 0xC3, 'a', 0x00, 'b'}), fills(12) + "ab", 14, ""},
        TextCodeCase{"ended by the end of the input", bytes({0xC3, 0, 0, 0x0C, 0xC3, 'a'}), fills(12) + "a", 13, ""},
        TextCodeCase{"centring with a wrong closing byte", bytes({0xC3, 0, 0, 0x0C, 0xC4, 'a', 0x83}),
                     fills(12) + "a", 13, complaint("bad centered text sequence")}));

// The text starts at the column in the fourth byte, 0x24 = 36, so R ends at 37. Leader dots fall
// on odd columns wherever the leader begins: from 30 a blank comes first, then dots at 31, 33 and
// 35; from 31 a dot comes at once. When abc has already reached 13 and the column is 11, no
// padding is added and R follows directly.
INSTANTIATE_TEST_SUITE_P(
    FlushRight, Wp42TextCodes,
    ::testing::Values(
        TextCodeCase{"dot leader", bytes({0xCC, 0, 0x1E, 0xCC, 0xC4, 0x8A, 0, 0x24, 0xC4, 'R', 0x84}),
                     fills(30) + " . . .R", 37, ""},
        TextCodeCase{"dot leader from an odd column",
                     bytes({0xCC, 0, 0x1F, 0xCC, 0xC4, 0x8A, 0, 0x24, 0xC4, 'R', 0x84}), fills(31) + ". . .R", 37, ""},
        TextCodeCase{"blanks", bytes({0xCC, 0, 0x1E, 0xCC, 0xC4, 0x41, 0, 0x24, 0xC4, 'R', 0x84}),
                     fills(30) + "      R", 37, ""},
        TextCodeCase{"already past the column", bytes({'a', 'b', 'c', 0xC4, 0x20, 0, 0x0B, 0xC4, 'R', 0x84, 'x'}),
                     fills(10) + "abcRx", 15, ""},
        TextCodeCase{"ended by the end of the input", bytes({0xC4, 0x20, 0, 0x0C, 0xC4, 'R'}), fills(10) + "  R", 13,
                     ""},
        TextCodeCase{"flush right with a wrong closing byte", bytes({0xC4, 0x20, 0, 0x0C, 0xC3, 'R', 0x84}),
                     fills(10) + "  R", 13, complaint("bad TabAlign/FlushRight sequence")}));

// The column byte 0x14 is 20, and -m 15 moves it by 15 - 10 to 25 for both codes. Centring gets
// there with fills alone, flush right with ten plain blanks after the margin's 15 fills.
TEST(Wp42Centre, CentreAndFlushRightColumnsAreShiftedByMinusM)
{
    Rig4 centre(15);
    centre.feed(bytes({0xC3, 0, 0, 0x14, 0xC3, 'a', 0x83}));
    EXPECT_EQ(centre.base().line, fills(25) + "a");
    Rig4 flush(15);
    flush.feed(bytes({0xC4, 0x20, 0, 0x14, 0xC4, 'R', 0x84}));
    EXPECT_EQ(flush.base().line, fills(15) + std::string(10, ' ') + "R");
}

// The column must not linger as an indent: after the hard return b starts at the left margin, 10,
// and not at 20.
TEST(Wp42Centre, TheCentreColumnHoldsForTheLineOnly)
{
    Rig4 rig;
    rig.feed(bytes({0xC3, 0, 0, 0x14, 0xC3, 'a', 0x83, 0x0A, 'b'}));
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+", fills(20) + "a\\,"}));
    EXPECT_EQ(rig.base().line, fills(10) + "b");
}

// 0x8C ends the line of b with \/ and a form feed, where a hard return would write \, instead. The
// 0xDC code before it leaves nothing in the row. The row number restarts at 1 on the new page.
TEST(Wp42NewPage, AHardPageBreakEndsTheLineAndStartsAPage)
{
    Rig4 rig;
    rig.feed(bytes({'a', 0x0A, 'b', 0xDC, 0x01, 0x02, 0xDC, 0x8C, 'c'}));
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+", fills(10) + "a\\,", "\\+", fills(10) + "b\\/\f"}));
    EXPECT_EQ(rig.base().line, fills(10) + "c");
    EXPECT_EQ(rig.s.w.pageNum(), 2);
    EXPECT_EQ(rig.s.w.rowNum(), 1);
}

// No \/ comes before the form feed, and the x behind the code is swallowed. c starts on the base
// row although the half line up before a was never undone.
TEST(Wp42NewPage, ASoftPageBreakWritesOnlyTheFormFeedAndDropsItsByte)
{
    Rig4 rig;
    rig.feed(bytes({0xBE, 'a', 0xDC, 0xDC, 'x', 'c'}));
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+          a", fills(11) + "\f"}));
    EXPECT_EQ(rig.base().line, fills(10) + "c");
    EXPECT_EQ(rig.s.w.pageNum(), 2);
}

TEST(Wp42Summary, IsSkippedWithoutTheOption)
{
    auto c = qztest::perfconvBytes(bytes({0xF2, 'a', 'b', 0x00, 'H', 'i', 0xF2, 'x'}));
    EXPECT_EQ(c.output, qztest::perfHeader + crlfLines({"\\+", fills(10) + "x", "\\="}));
}

// The bytes up to and including 0x00 stay out of the output, and only Hi becomes a line. The row
// of bare fills after it is the empty line, and x begins a line of its own.
TEST(Wp42Summary, IsWrittenWithAnEmptyLineUnderMinusS)
{
    auto c = qztest::perfconvBytes(bytes({0xF2, 'a', 'b', 0x00, 'H', 'i', 0xF2, 'x'}), {"-s"});
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, qztest::perfHeader + crlfLines({"\\+", fills(10) + "Hi ", "\\+", fills(10), "\\+",
                                                        fills(10) + "x", "\\="}));
}

// No centre code here gets an ending byte, so they would pile up inside one another. With the
// bound in place the run must still end with status 0 and complete output.
TEST(Wp42Nesting, HundredThousandNestedCentreCodesFinish)
{
    std::string doc;
    // Once a code is dropped, its inner bytes are read as input themselves, so they have to be
    // ones that leave nothing in the output. The codes share column 0x14, which puts x at 20.
    for (int i = 0; i < 100000; ++i)
        doc += bytes({0xC3, 0x03, 0x03, 0x14, 0xC3});
    doc += 'x';
    auto c = qztest::perfconvBytes(doc);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, qztest::perfHeader + crlfLines({"\\+", fills(20) + "x", "\\="}));
    // 200 codes open; each further one is dropped twice: its opening byte,
    // then its closing byte met as an opening one. The first thousand
    // complaints are shown.
    EXPECT_EQ(count(c.err, "codes nested too deeply"), 1000u);
    // The 99,800 codes past the bound make 199,600 complaints; the total covers those beyond the
    // thousand shown.
    EXPECT_EQ(qztest::complaintTotal(c.err), 2 * (100000 - 200));
}

TEST(Wp42Nesting, DeepScriptsAndFlushRightFinish)
{
    std::string scripts;
    std::string flush;
    // Superscripts and subscripts alternate so that the nesting grows while the row only moves up
    // one and down one. Superscripts alone would end the run at the sixth row up.
    for (int i = 0; i < 100000; ++i) {
        scripts += bytes({0xBC, 0xBD});
        flush += bytes({0xC4, 0x20, 0x00, 0x0A, 0xC4});
    }
    EXPECT_EQ(qztest::perfconvBytes(scripts + "x").status, 0);
    auto c = qztest::perfconvBytes(flush + "x");
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.err.find("codes nested too deeply"), std::string::npos);
}

}  // namespace
