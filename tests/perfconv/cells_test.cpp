// Table cells laid out in the text: a tab between the cells of a row, a hard
// return at the end of each row and of the table.

#include <gtest/gtest.h>

#include <string>

#include "perfconv/cells.h"
#include "tests/support/fixtures.h"
#include "tests/support/perfconv_rig.h"

namespace qztest {
namespace {

void place(perfconv::Perfconv& s, char c)
{
    s.w.setPosition();
    s.w.placeChar(c);
}

TEST(TableCells, CellsOfARowStandApartByATab)
{
    PerfconvRig rig;
    perfconv::tableRow(rig.s);
    perfconv::tableCell(rig.s);  // the first cell: no tab before it
    place(rig.s, 'a');
    perfconv::tableCell(rig.s);
    place(rig.s, 'b');
    // 'a' in column 10; the tab fills columns 11 to 13 and sets its mark in
    // column 14, one before the stop at 15; 'b' follows in column 15.
    EXPECT_EQ(rig.base().line, fills(10) + "a" + fills(3) + "\\[" + "b");
    EXPECT_EQ(rig.base().pos, 16);
}

TEST(TableCells, EachRowAndTheTableEndWithAHardReturn)
{
    PerfconvRig rig;
    perfconv::tableRow(rig.s);  // the first row ends nothing
    EXPECT_FALSE(rig.s.w.lineStarted());
    perfconv::tableCell(rig.s);
    place(rig.s, 'a');
    perfconv::tableRow(rig.s);
    EXPECT_FALSE(rig.s.w.lineStarted());
    perfconv::tableCell(rig.s);  // first of the new row: no tab
    place(rig.s, 'b');
    EXPECT_EQ(rig.base().line, fills(10) + "b");
    perfconv::tableEnd(rig.s);
    EXPECT_FALSE(rig.s.w.lineStarted());
    // After the table nothing is open: a table end alone writes nothing.
    place(rig.s, 'c');
    perfconv::tableEnd(rig.s);
    EXPECT_TRUE(rig.s.w.lineStarted());
}

}  // namespace
}  // namespace qztest
