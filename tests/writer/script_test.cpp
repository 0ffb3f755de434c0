// Script rows: moves above and below the base row and one-item scripts.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

using namespace qz;
using qztest::crlfLines;
using qztest::Program;
using qztest::WriterRig;

// Follows the writer's current row as it moves above and below the base row, and the extents
// Supers and Subs, which say how many rows above and below are written. Row 5 is the base row, and
// smaller numbers lie higher. Half-line moves, one-item scripts and line spacing all work on these
// same extents, so the tests check that they widen them when needed, keep rows that hold text, and
// leave the current row where the next text belongs.
TEST(Scripts, FiveRowsUpAreAllowedTheSixthIsFatal)
{
    WriterRig rig;
    for (int i = 0; i < 5; ++i)
        rig.w.upRow();
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Supers, 5);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).CurRow, 0);
    EXPECT_THROW(rig.w.upRow(), Fatal);
    EXPECT_EQ(rig.host.messages, "error: too many superscripts \n");
}

TEST(Scripts, SixRowsDownAreFatal)
{
    WriterRig rig;
    // Five moves down are accepted, as for superscripts; the sixth throws and leaves its message
    // with the host.
    for (int i = 0; i < 5; ++i)
        rig.w.downRow();
    EXPECT_THROW(rig.w.downRow(), Fatal);
    EXPECT_EQ(rig.host.messages, "error: too many subscripts \n");
}

TEST(Scripts, UpTextDownStaysInRowFour)
{
    WriterRig rig(Program::perfconv, 0);
    rig.w.upRow();
    qztest::placeText(rig.w, "x");
    rig.w.downRow();
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).CurRow, 5);
    // One row above belongs to a line anyway, so a single move up does not raise the count to 2.
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Supers, 1);
    rig.w.flush();
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+x", ""}));
}

TEST(Scripts, DownTextUpWritesARowBelow)
{
    WriterRig rig(Program::perfconv, 0);
    rig.w.downRow();
    qztest::placeText(rig.w, "x");
    rig.w.upRow();
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Subs, 1);
    rig.w.flush();
    // Rows below the base row are marked \- where those above have \+. The base row is written
    // between them even when empty.
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+", "", "\\-x"}));
}

TEST(Scripts, TwoUpOneDownKeepsBothRows)
{
    WriterRig rig(Program::perfconv, 0);
    rig.w.upRow();
    rig.w.upRow();
    qztest::placeText(rig.w, "x");
    rig.w.downRow();
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).CurRow, 4);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Supers, 2);
    rig.w.flush();
    // The x is two rows up, so its row comes first; the row between it and the base row is written
    // although it is empty.
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+x", "\\+", ""}));
}

TEST(Scripts, MovesWithinWiderExtentsKeepThem)
{
    WriterRig rig;
    rig.w.setLineSpacing(2.0);  // double spacing: two rows above, one below
    ASSERT_EQ(rig.w.groupOf(qz::MAIN).Supers, 2);
    ASSERT_EQ(rig.w.groupOf(qz::MAIN).Subs, 1);
    rig.w.downRow();
    rig.w.upRow();
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Supers, 2);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Subs, 1);
}

TEST(Scripts, OneItemSuperscriptRaisesOneItemAboveTheNextCharacter)
{
    WriterRig rig;
    qztest::placeText(rig.w, "a");
    Writer::ItemScript item = rig.w.startItemScript(-1);
    rig.w.endItemScript(item);
    // The a ends at column 11, after ten margin columns and itself. The raised row is padded that
    // far, so an item placed there would stand behind the a, not over it.
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Rows[4].line, std::string(11, ' '));
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).CurRow, 5);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Supers, 1);
}

TEST(Scripts, OneItemSubscriptWidensTheRowsBelow)
{
    WriterRig rig;
    Writer::ItemScript item = rig.w.startItemScript(+1);
    rig.w.endItemScript(item);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).CurRow, 5);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Subs, 1);
}

TEST(Scripts, SuperscriptOfASoftReturnLeavesTheNextLineOnItsBaseRow)
{
    WriterRig rig(Program::perfconv, 0);
    Writer& w = rig.w;
    Writer::ItemScript item = w.startItemScript(-1);
    w.doSoftReturn();
    w.endItemScript(item);
    // The return has already begun a new line on its base row. Ending the script must not apply
    // the move back down as well, or b would land in row 6.
    EXPECT_EQ(w.groupOf(qz::MAIN).CurRow, 5);
    qztest::placeText(w, "b");
    w.flush();
    EXPECT_EQ(qztest::written(w, qz::MAIN), crlfLines({"\\+", " ", "\\+", "b"}));
}

TEST(Scripts, HardReturnInsideAScriptKeepsTheScriptRowWritten)
{
    WriterRig rig(Program::perfconv, 0);
    rig.w.upRow();
    rig.w.upRow();  // row 3, as inside 0xBC 0xBC
    rig.w.doHardReturn();
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).CurRow, 3);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Supers, 2);
    qztest::placeText(rig.w, "y");
    rig.w.flush();
    // The return ends the paragraph on the base row of the first line, with both rows above it
    // empty. The new line keeps row 3 and two rows above, so y is written in its top row.
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+", "\\+", "\\,", "\\+y", "\\+", ""}));
}

struct SpacingCase {
    double spacing;
    int supers;
    int subs;
};

class LineSpace : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(LineSpace, AddsRowsBelowThenAbove)
{
    const SpacingCase& c = GetParam();
    WriterRig rig;
    rig.w.setLineSpacing(c.spacing);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Supers, c.supers) << c.spacing;
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Subs, c.subs) << c.spacing;
    EXPECT_LE(rig.w.groupOf(qz::MAIN).LineSpacing, 1.0);
}

// Each half line beyond 1.0 adds a row, first below, then above, in turn. For 2.5 that is three
// rows: Subs 1, Supers 2, Subs 2. Both stop at 5, so 6.0 and much larger values give the same
// rows, and a spacing below 1.0 takes none away.
INSTANTIATE_TEST_SUITE_P(HalfLines, LineSpace,
                         ::testing::Values(SpacingCase{1.0, 1, 0}, SpacingCase{0.5, 1, 0}, SpacingCase{1.5, 1, 1},
                                           SpacingCase{2.0, 2, 1}, SpacingCase{2.5, 2, 2}, SpacingCase{3.0, 3, 2},
                                           SpacingCase{6.0, 5, 5}, SpacingCase{63.5, 5, 5}, SpacingCase{16383.5, 5, 5}));

TEST(LineSpace, NeverNarrowsRowsTheLineAlreadyUses)
{
    WriterRig rig;
    rig.w.upRow();
    rig.w.upRow();  // text two rows up
    rig.w.setLineSpacing(1.5);
    // A spacing of 1.5 alone gives one row above; the second is kept because the line has already
    // moved there. The row below is still added.
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Supers, 2);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).Subs, 1);
}

// Rows an earlier spacing added hold nothing: a later spacing sets the
// extents anew. Rows that hold text stay written.
TEST(LineSpace, RowsWithTextStayEmptyRowsGo)
{
    struct Case {
        const char* title;
        int textRow;  // a row given text before the second spacing; -1 none
        int supers, subs;
    };
    // Spacing 3.0 first gives three rows above and two below. Returning to 1.0 leaves 1 and 0,
    // widened just as far as the text: row 3 needs two above, row 6 needs one below.
    for (const Case& c : {Case{"empty rows", -1, 1, 0}, Case{"text two rows up", 3, 2, 0},
                          Case{"text one row down", 6, 1, 1}}) {
        WriterRig rig;
        rig.w.setLineSpacing(3.0);
        if (c.textRow >= 0) {
            // The text goes into the row by a plain move there and back.
            rig.w.backFromScriptChar(c.textRow - baseRow);
            rig.w.emitChar('x');
            rig.w.backFromScriptChar(baseRow - c.textRow);
        }
        rig.w.setLineSpacing(1.0);
        EXPECT_EQ(rig.w.groupOf(qz::MAIN).Supers, c.supers) << c.title;
        EXPECT_EQ(rig.w.groupOf(qz::MAIN).Subs, c.subs) << c.title;
    }
}

TEST(Scripts, HalfLineMoveAsTheItemIsFollowedByAPlainMoveBack)
{
    WriterRig rig;
    Writer& w = rig.w;
    Writer::ItemScript item = w.startItemScript(-1);
    w.upRow();  // 0xBC 0xBE
    w.endItemScript(item);
    // The script goes up to row 4 and the half-line move on to row 3; the end of the script then
    // moves one row down, to 4, not to the base row. Unlike after a return, the line is still the
    // same, so the move back applies.
    EXPECT_EQ(w.groupOf(qz::MAIN).CurRow, 4);
    EXPECT_EQ(w.groupOf(qz::MAIN).Supers, 2);
}
