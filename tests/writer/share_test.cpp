// Placement, blanks, tabs, returns, hard spaces and the font stack.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

using namespace qz;
using qztest::crlfLines;
using qztest::fills;
using qztest::Program;
using qztest::WriterRig;

// Exercises the operations that conversions call for text, blanks, tabs, returns and fonts, and
// compares the exact bytes left in a row or written to the group's stream. Each row keeps its
// column apart from its length in bytes, since fills, tab marks and font switches are escapes
// longer than the columns they take. Margins are filled in when the first item of a line is
// placed, so an empty line holds nothing. The two program kinds differ in margin, returns and the
// handling of font errors.
TEST(Placement, FirstCharacterFollowsTenFills)
{
    WriterRig rig;
    qztest::placeText(rig.w, "a");
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, fills(10) + "a");
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().pos, 11);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).NewLine, 0);
}

TEST(Placement, ScriptRowIsPaddedWithBlanksToTheText)
{
    WriterRig rig;
    for (char c : std::string("abcde"))
        qztest::placeText(rig.w, std::string(1, c));
    rig.w.upRow();
    // Pads the raised row up to the column the base row has reached, with no character placed: ten
    // margin columns and five letters make 15.
    rig.w.setPosition();
    const row& up = rig.w.groupOf(qz::MAIN).Rows[4];
    EXPECT_EQ(up.line, std::string(15, ' '));
    EXPECT_EQ(up.pos, 15);
    // The column of the last padding blank. The byte offset is 0 here; it is a blank of the text
    // itself that records both.
    EXPECT_EQ(up.whPos, 14);
    EXPECT_EQ(up.whPtr, 0u);
}

TEST(Placement, StarconvHasNoMargin)
{
    WriterRig rig(Program::starconv);
    qztest::placeText(rig.w, "a");
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, "a");
}

struct TabCase {
    int from;  // the column the tab starts at (0: an empty line)
    std::string added;  // what the tab appends after the text before it
    int to;
};

class Tabs : public ::testing::TestWithParam<TabCase> {};

TEST_P(Tabs, EndOnTheNextStop)
{
    const TabCase& c = GetParam();
    WriterRig rig(Program::perfconv, 0);
    for (int i = 0; i < c.from; ++i)
        qztest::placeText(rig.w, "x");
    rig.w.doTab();
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, std::string(static_cast<size_t>(c.from), 'x') + c.added);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().pos, c.to);
}

// Stops are five columns apart, and the mark \[ takes the last column before the stop, with at
// least one fill in front of it. From column 3 one fill and the mark reach 5. From column 4 only
// one column is left before 5, so the tab goes on to 10.
INSTANTIATE_TEST_SUITE_P(Writer, Tabs,
                         ::testing::Values(TabCase{0, fills(4) + "\\[", 5}, TabCase{3, fills(1) + "\\[", 5},
                                           TabCase{4, fills(5) + "\\[", 10}, TabCase{14, fills(5) + "\\[", 20}));

TEST(Tabs, AtTheStartOfALinePadToTheMargin)
{
    WriterRig rig;
    rig.w.doTab();
    // Ten fills for the margin and four for the tab bring the row to column 14, where the mark
    // stands.
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, fills(14) + "\\[");
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().pos, 15);
    // The last fill before the mark is the row's break point.
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().whPos, 13);
}

TEST(Tabs, InAScriptRowUseBlanks)
{
    WriterRig rig(Program::perfconv, 0);
    rig.w.upRow();
    rig.w.doTab();
    // Above the base row a tab is five plain blanks, with neither fills nor a mark.
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Rows[4].line, "     ");
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Rows[4].pos, 5);
}

TEST(Returns, SoftReturnAddsABlankOnlyAfterText)
{
    WriterRig rig(Program::perfconv, 0);
    qztest::placeText(rig.w, "a");
    rig.w.doSoftReturn();
    qztest::placeText(rig.w, "b");
    rig.w.doSpace();
    rig.w.doSoftReturn();
    // The a gets a blank so that it does not run into the next line's word. The b already has one
    // from doSpace, and no second is added. No flush is needed: the return writes the line.
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+", "a ", "\\+", "b "}));
    EXPECT_EQ(rig.w.rowNum(), 3);
}

TEST(Returns, SoftReturnRestoresTheSoftMargins)
{
    WriterRig rig;
    rig.w.setSoftLeft(20);
    rig.w.setLineLeft(30);
    rig.w.doSoftReturn();
    // The line margin of 30 held for one line only. The return goes back to the soft margin, and
    // the hard one is untouched.
    EXPECT_EQ(rig.w.margins().lMargin, 20);
    EXPECT_EQ(rig.w.margins().hardLmargin, 10);
}

TEST(Returns, HardReturnEndsTheParagraphAndRestoresTheHardMargins)
{
    WriterRig rig;
    rig.w.setSoftLeft(20);
    rig.w.setSoftRight(50);
    qztest::placeText(rig.w, "a");
    rig.w.doHardReturn();
    // The soft margin already applies to the current line, hence twenty fills; \, marks the end of
    // the paragraph.
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+", fills(20) + "a\\,"}));
    EXPECT_EQ(rig.w.margins().lMargin, 10);
    EXPECT_EQ(rig.w.margins().softLmargin, 10);
    EXPECT_EQ(rig.w.margins().rMargin, 74);
    EXPECT_EQ(rig.w.margins().softRmargin, 74);
    EXPECT_EQ(rig.w.rowNum(), 2);
}

TEST(Returns, StarconvReturnsAppendALineEndAndTheRowAbove)
{
    WriterRig rig(Program::starconv);
    qztest::placeText(rig.w, "a");
    rig.w.doHardReturn();
    qztest::placeText(rig.w, "b");
    rig.w.doSoftReturn();
    // The return puts a line end and a \+ into the row itself. The next line then writes its own
    // \+ row, which is why two follow each other. The row number stays 1, whereas the other
    // program counts each return.
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+", "a\\,", "\\+", "\\+", "b ", "\\+"}));
    EXPECT_EQ(rig.w.rowNum(), 1);
}

TEST(Spaces, HardSpaceIsTheSymbolTInTheCurrentFont)
{
    WriterRig rig(Program::perfconv, 0);
    rig.w.pushFont(BOLD);
    rig.w.doHardSpace();
    // The hard space comes from another font slot, so the row switches to \6 for the t and then
    // back to \4, the current font, not to \1. Of these seven bytes only the t takes a column.
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, "\\4\\6t\\4");
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().pos, 1);
}

TEST(Spaces, SoftSpaceIsAFixedBlankAndABreak)
{
    WriterRig rig(Program::perfconv, 0);
    qztest::placeText(rig.w, "a");
    rig.w.doSoftSpace();
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, "a\\ ");
    // The break is recorded at the backslash, column and byte 1, so a split there would keep the
    // two-byte escape together.
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().whPos, 1);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().whPtr, 1u);
}

TEST(Fonts, PushAndPopWriteTheSlotSwitches)
{
    WriterRig rig(Program::perfconv, 0);
    rig.w.pushFont(BOLD);
    rig.w.pushFont(BOLD);  // already current: nothing written
    rig.w.popFont();       // nothing written either
    rig.w.popFont();
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, "\\4\\1");
    EXPECT_EQ(rig.w.fontIndex(), 0);
}

TEST(Fonts, OverflowIsReportedAndItsPopsMatchSilently)
{
    WriterRig rig(Program::perfconv, 0);
    // Alternating fonts make each push write a switch. Nine entries fill the stack.
    for (int i = 0; i < 9; ++i)
        rig.w.pushFont(i % 2 ? BOLD : UNDERLIN);
    std::string written = rig.w.groupOf(qz::MAIN).base().line;
    // Refused, but remembered: the next pop must belong to this push. Otherwise each later pop
    // would restore the wrong font.
    rig.w.pushFont(GREEK);
    EXPECT_EQ(rig.host.messages, "too many nested font changes row 1 page 1\n");
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, written);
    rig.w.popFont();  // matches the refused push
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, written);
    EXPECT_EQ(rig.w.fontIndex(), 9);
    rig.w.popFont();  // the ninth push, UNDERLIN, goes: BOLD is back
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, written + "\\4");
}

TEST(Fonts, UnderflowIsReportedAndWritesNothing)
{
    WriterRig rig(Program::perfconv, 0);
    rig.w.popFont();
    EXPECT_EQ(rig.host.messages, "popped too many fonts row 1 page 1\n");
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, "");
    EXPECT_EQ(rig.w.fontIndex(), 0);
}

TEST(Fonts, StarconvFontErrorsAreFatal)
{
    WriterRig rig(Program::starconv);
    EXPECT_THROW(rig.w.popFont(), Fatal);
    EXPECT_EQ(rig.host.messages, "error: popped too many fonts \n");
    // The depth counts pushes, not changes of font: nine pushes of the same font fill the stack
    // and the tenth throws.
    for (int i = 0; i < 9; ++i)
        rig.w.pushFont(BOLD);
    EXPECT_THROW(rig.w.pushFont(BOLD), Fatal);
}

// Taking back blanks before centred text: fills, tab marks and plain
// blanks at the end of the row, up to the columns asked for, each one
// column; a backslash of the text, or anything else, stops it.
TEST(TakeBack, BlanksUpToTheColumnsAskedFor)
{
    struct Case {
        const char* title;
        std::vector<std::pair<std::string, int>> placed;  // escapes and their widths
        int columns;
        int taken;
        std::string line;
        int pos;
    };
    // In the doubled-backslash case the row ends in two backslashes and a blank. Its last two
    // bytes look like a fill, but the second backslash belongs to the text, so only the blank goes
    // and the column drops from 3 to 2.
    for (const Case& c : std::vector<Case>{
             {"three fills, two asked", {{"ab", 2}, {"\\ ", 1}, {"\\ ", 1}, {"\\ ", 1}}, 2, 2, "ab\\ ", 3},
             {"two plain blanks, more asked", {{"ab", 2}, {" ", 1}, {" ", 1}}, 5, 2, "ab", 2},
             {"a fill after a tab mark", {{"a", 1}, {"\\[", 1}, {"\\ ", 1}}, 3, 2, "a", 1},
             {"a doubled backslash stops it", {{"a", 1}, {"\\\\", 1}, {" ", 1}}, 5, 1, "a\\\\", 2},
             {"none asked", {{"ab", 2}, {"\\ ", 1}}, 0, 0, "ab\\ ", 3},
         }) {
        WriterRig rig(Program::perfconv, 0);
        // The width is given with each escape because the row cannot tell columns from bytes: \[
        // is two bytes in one column.
        for (const auto& [escape, width] : c.placed)
            rig.w.placeEscape(escape, width);
        EXPECT_EQ(rig.w.takeBackBlanks(c.columns), c.taken) << c.title;
        EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, c.line) << c.title;
        EXPECT_EQ(rig.w.column(), c.pos) << c.title;
    }
}
