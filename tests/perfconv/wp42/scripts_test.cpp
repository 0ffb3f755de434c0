// Superscripts, subscripts and half-line moves met in a 4.2 document.

#include <gtest/gtest.h>

#include "tests/perfconv/wp42/rig4.h"

using qztest::bytes;
using qztest::crlfLines;
using qztest::fills;
using qztest::Rig4;

namespace {

// Feeds script and half-line codes to the translator and checks which row the text lands in, how
// many rows the line gains above and below, and where the current row ends up. The table cases
// read these numbers from the main group before flushing the unfinished line and comparing its
// text. The last test runs whole conversions to check the limit on rows.
struct ScriptCase {
    const char* title;
    std::string input;
    std::string lines;  // the main group's lines once the input has been read
    int curRow, supers, subs;
};

class Wp42Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Wp42Scripts, PutTextInTheRightRow)
{
    const ScriptCase& c = GetParam();
    Rig4 rig;
    rig.feed(c.input);
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).CurRow, c.curRow) << c.title;
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Supers, c.supers) << c.title;
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Subs, c.subs) << c.title;
    // The last line has no return to end it, so it reaches the stream only through this flush. The
    // row numbers are read first because they describe the line still in progress.
    rig.s.w.flush();
    EXPECT_EQ(rig.written(qz::MAIN), c.lines) << c.title;
}

// 0xBC and 0xBD move only the next item: after a raised x, y is back on base row 5 at column 11.
// 0xBE and 0xBF hold until the opposite move, so two up and one down leaves row 4. Rows once
// gained stay with the line after the text has returned.
INSTANTIATE_TEST_SUITE_P(
    Rows, Wp42Scripts,
    ::testing::Values(
        ScriptCase{"superscript", bytes({0xBC, 'x', 'y'}), crlfLines({"\\+          x", fills(11) + "y"}), 5, 1, 0},
        ScriptCase{"superscript of a superscript", bytes({0xBC, 0xBC, 'x'}),
                   crlfLines({"\\+          x", "\\+          ", ""}), 5, 2, 0},
        ScriptCase{"subscript", bytes({0xBD, 'x'}), crlfLines({"\\+", "", "\\-          x"}), 5, 1, 1},
        ScriptCase{"half line up and back", bytes({0xBE, 'x', 0xBF}), crlfLines({"\\+          x", ""}), 5, 1,
                   0},
        ScriptCase{"half line down and back", bytes({0xBF, 'x', 0xBE}),
                   crlfLines({"\\+", "", "\\-          x"}), 5, 1, 1},
        ScriptCase{"two up, one down", bytes({0xBE, 0xBE, 'x', 0xBF}), crlfLines({"\\+          x", "\\+", ""}),
                   4, 2, 0},
        ScriptCase{"a double-spaced line keeps its rows", bytes({0xC1, 0x02, 0x04, 0xC1, 0xBF, 'x', 0xBE}),
                   crlfLines({"\\+", "\\+", "", "\\-          x"}), 5, 2, 1},
        ScriptCase{"a raised extended character", bytes({0xBC, 0xE1, 0xE0, 0xE1}),
                   crlfLines({"\\+          \\7a\\1", ""}), 5, 1, 0},
        // The one item is a soft return: the next line starts on its base row.
        ScriptCase{"superscript of a soft return", bytes({0xBC, 0x0D, 'x'}),
                   crlfLines({"\\+          ", fills(10), "\\+", fills(10) + "x"}), 5, 1, 0},
        ScriptCase{"subscript of a hard return", bytes({0xBD, 0x0A, 'x'}),
                   crlfLines({"\\+", fills(10) + "\\,", "\\-          ", "\\+", fills(10) + "x", "\\-"}), 5, 1, 1}));

TEST(Wp42Scripts, FiveRowsUpAreKeptTheSixthEndsTheRun)
{
    // With the base row at 5, five moves up reach row 0; a sixth has no row left and ends the run
    // with status 2.
    auto five = qztest::perfconvBytes(bytes({0xBE, 0xBE, 0xBE, 0xBE, 0xBE, 'x'}));
    EXPECT_EQ(five.status, 0);
    auto six = qztest::perfconvBytes(bytes({0xBE, 0xBE, 0xBE, 0xBE, 0xBE, 0xBE, 'x'}));
    EXPECT_EQ(six.status, 2);
    EXPECT_NE(six.err.find("\nPERFCONV error: too many superscripts "), std::string::npos);
    auto down = qztest::perfconvBytes(bytes({0xBF, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF, 'x'}));
    EXPECT_EQ(down.status, 2);
    EXPECT_NE(down.err.find("\nPERFCONV error: too many subscripts "), std::string::npos);
}

}  // namespace
