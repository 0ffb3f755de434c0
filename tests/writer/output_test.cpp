// Assembly of the output document: a header, then the used groups of the
// sections and the main group, copied whole from their temporary streams.

#include <gtest/gtest.h>

#include <array>

#include "tests/support/fixtures.h"

using namespace qz;
using qztest::crlfLines;
using qztest::WriterRig;

namespace {

// The document written behind a header, with the header and note groups
// as perfconv's sections.
std::string merge(WriterRig& rig)
{
    qztest::ScratchDir dir;
    TextStream out;
    EXPECT_TRUE(out.openKept("out.qz", false));
    constexpr std::array sections{qz::HEAD, qz::NOTE};
    rig.w.writeDocument(out, "out.qz", "header\n", sections);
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
    EXPECT_EQ(out, crlfLines({"header", "head", "note", "main"}));
}

TEST(Output, UnusedGroupsAreLeftOut)
{
    WriterRig rig;
    rig.w.putLine(qz::NOTE, "note");
    rig.w.putLine(qz::HEAD, "head");
    EXPECT_EQ(merge(rig), "header\r\n");
}

class BlockCopy : public ::testing::TestWithParam<size_t> {};

TEST_P(BlockCopy, CopiesStreamsOfWholeBlocks)
{
    // The line end adds two bytes to what is written here.
    size_t size = GetParam();
    std::string text(size - 2, 'x');
    WriterRig rig;
    rig.w.putLine(qz::MAIN, text);
    EXPECT_EQ(merge(rig), "header\r\n" + text + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Output, BlockCopy, ::testing::Values(511, 512, 513, 1024, 70000));
