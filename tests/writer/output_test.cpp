// Assembly of the output document: the header, then the header, note and
// main groups copied whole from their temporary streams.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

using namespace qz;
using qztest::crlfLines;
using qztest::perfHeader;
using qztest::WriterRig;

namespace {

std::string merge(WriterRig& rig)
{
    qztest::ScratchDir dir;
    TextStream out;
    EXPECT_TRUE(out.openKept("out.qz", false));
    rig.w.mergeFiles(out, "out.qz");
    return qztest::readFile("out.qz");
}

}  // namespace

TEST(Output, GroupsFollowTheHeaderInTheirOrder)
{
    WriterRig rig;
    rig.w.putLine(qz::MAIN, "main");
    rig.w.putLine(qz::NOTE, "note");
    rig.w.putLine(qz::HEAD, "head");
    rig.w.markUsed(qz::NOTE);
    rig.w.markUsed(qz::HEAD);
    std::string out = merge(rig);
    // The fake host writes no note separator.
    EXPECT_EQ(out, perfHeader + crlfLines({"head", "note", "main", "\\="}));
}

TEST(Output, UnusedGroupsAreLeftOut)
{
    WriterRig rig;
    rig.w.putLine(qz::NOTE, "note");
    rig.w.putLine(qz::HEAD, "head");
    EXPECT_EQ(merge(rig), perfHeader + "\\=\r\n");
}

class BlockCopy : public ::testing::TestWithParam<size_t> {};

TEST_P(BlockCopy, CopiesStreamsOfWholeBlocks)
{
    // The line end and the main group's group end add six bytes to what is
    // written here.
    size_t size = GetParam();
    std::string text(size - 6, 'x');
    WriterRig rig;
    rig.w.putLine(qz::MAIN, text);
    EXPECT_EQ(merge(rig), perfHeader + text + "\r\n\\=\r\n");
}

INSTANTIATE_TEST_SUITE_P(Output, BlockCopy, ::testing::Values(511, 512, 513, 1024, 70000));
