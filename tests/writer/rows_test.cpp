// Lines and groups: the text-line form of rows, the split of long lines and
// the closing of groups.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

using namespace qz;
using qztest::crlfLines;
using qztest::Program;
using qztest::WriterRig;

namespace {

// Builds runs of letters without a break point, so that the tests of this group can set line
// widths to the column. Text goes into the rows of the current group, and a flush or a group end
// moves it to that group's temporary stream, which is what most tests compare. A written line is a
// row marked \+ above the base row, then the base row itself; \= ends a group.
std::string as(int n) { return std::string(static_cast<size_t>(n), 'a'); }


}  // namespace

TEST(Rows, EmptyDocumentWritesOnlyTheGroupEnd)
{
    WriterRig rig;
    rig.w.flushAllGroups();
    EXPECT_EQ(rig.written(qz::MAIN), "\\=\r\n");
}

TEST(Rows, LineWithoutScriptsIsTheRowAboveAndTheBaseRow)
{
    WriterRig rig;
    qztest::placeText(rig.w, "Hi");
    rig.w.flush();
    // Nothing was raised, yet the row above is written as a bare \+. The ten fills are the left
    // margin, each a backslash and a blank.
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+", "\\ \\ \\ \\ \\ \\ \\ \\ \\ \\ Hi"}));
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).NewLine, 1);
}

struct SplitCase {
    const char* title;
    int truncate;
    std::string text;  // placed from column 0
    std::string expected;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, WritesTheExpectedBlocks)
{
    const SplitCase& c = GetParam();
    // The 0 puts the left margin at column 0, so the length of the text is also its width.
    WriterRig rig(Program::perfconv, 0, c.truncate);
    qztest::placeText(rig.w, c.text);
    rig.w.flush();
    EXPECT_EQ(rig.written(qz::MAIN), c.expected) << c.title;
}

// The limit lies between 40 + 1 + 36 = 77 columns, kept whole, and 40 + 1 + 37 = 78, which is
// split. The blank at the break is not dropped: it opens the continuation, which gets its own \+
// row.
INSTANTIATE_TEST_SUITE_P(
    Lines, Split,
    ::testing::Values(
        SplitCase{"77 columns stay whole", 0, as(40) + " " + as(36), crlfLines({"\\+", as(40) + " " + as(36)})},
        SplitCase{"78 columns split at the last break", 0, as(40) + " " + as(37),
                  crlfLines({"\\+", as(40), "\\+", " " + as(37)})},
        SplitCase{"the later of two breaks counts", 0, "aa " + as(40) + " " + as(40),
                  crlfLines({"\\+", "aa " + as(40), "\\+", " " + as(40)})},
        SplitCase{"a long row without a break writes an empty line first", 0, as(80),
                  crlfLines({"\\+", "", "\\+", as(80)})},
        SplitCase{"a continuation is not split again", 0, as(10) + " " + as(100),
                  crlfLines({"\\+", as(10), "\\+", " " + as(100)})},
        SplitCase{"truncate writes 120 columns whole", 1, as(60) + " " + as(59), crlfLines({"\\+", as(60) + " " + as(59)})}));

TEST(Rows, BreakAtColumn78IsNotRecorded)
{
    WriterRig rig(Program::perfconv, 0);
    qztest::placeText(rig.w, as(10) + " " + as(66) + " ");  // blanks at columns 10 and 77
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().whPos, 77);
    qztest::placeText(rig.w, " ");  // column 78
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().whPos, 77);
}

TEST(Rows, ScriptRowIsWrittenWholeBeforeTheContinuation)
{
    WriterRig rig(Program::perfconv, 0);
    rig.w.upRow();
    qztest::placeText(rig.w, "x");
    rig.w.placeOnBaseRow();
    // The fill makes the base row 1 + 40 + 1 + 37 = 79 columns, so it splits at the blank in
    // column 41. The x appears only above the first part; the continuation starts with an empty \+
    // row.
    qztest::placeText(rig.w, as(40) + " " + as(37));  // the base row starts with a fill under x
    rig.w.flush();
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+x", "\\ " + as(40), "\\+", " " + as(37)}));
}

TEST(Rows, EndGroupOnAFlushedLineWritesOnlyTheEnd)
{
    WriterRig rig;
    qztest::placeText(rig.w, "a");
    rig.w.flush();
    std::string before = crlfLines({"\\+", "\\ \\ \\ \\ \\ \\ \\ \\ \\ \\ a"});
    rig.w.endGroup();
    EXPECT_EQ(rig.written(qz::MAIN), before + "\\=\r\n");
}

TEST(Rows, EndGroupClosesAnOpenLine)
{
    WriterRig rig(Program::perfconv, 0);
    qztest::placeText(rig.w, "a");
    rig.w.endGroup();
    EXPECT_EQ(rig.written(qz::MAIN), crlfLines({"\\+", "a", "\\="}));
}

TEST(Rows, FlushAllGroupsEndsEveryUsedGroup)
{
    // FOOT is marked used and gets its text and end. HEAD is not marked and stays empty, while
    // MAIN is ended without being marked.
    WriterRig rig(Program::starconv);
    rig.w.markUsed(qz::FOOT);
    qz::GroupScope foot(rig.w, qz::FOOT);
    qztest::placeText(rig.w, "f");
    rig.w.flushAllGroups();
    EXPECT_EQ(rig.written(qz::FOOT), crlfLines({"\\+", "f", "\\="}));
    EXPECT_EQ(rig.written(qz::HEAD), "");
    EXPECT_EQ(rig.written(qz::MAIN), "\\=\r\n");
}

TEST(Rows, LineEndInARowIsWrittenAsCrLf)
{
    WriterRig rig(Program::starconv);
    qztest::placeText(rig.w, "a");
    // The line feed is stored inside the row and becomes CR LF only when the row is written, so
    // one row can yield several output lines.
    rig.w.emitStr("\n\\+");
    rig.w.flush();
    EXPECT_EQ(rig.written(qz::MAIN), "\\+\r\na\r\n\\+\r\n");
}

TEST(Rows, GroupScopePutsBackTheGroupThatWasCurrent)
{
    WriterRig rig;
    {
        qz::GroupScope note(rig.w, qz::NOTE);
        EXPECT_EQ(rig.w.currentGroup(), qz::NOTE);
        {
            qz::GroupScope head(rig.w, qz::HEAD);
            EXPECT_EQ(rig.w.currentGroup(), qz::HEAD);
        }
        EXPECT_EQ(rig.w.currentGroup(), qz::NOTE);
        // Changes which group the scope restores at its end: HEAD instead of MAIN, which was
        // current when the scope began.
        note.returnTo(qz::HEAD);
    }
    EXPECT_EQ(rig.w.currentGroup(), qz::HEAD);
}
