// The operand readers: little-endian words, WordPerfect units in columns
// and lines (exact division, truncated toward zero), and bounded skips.

#include <gtest/gtest.h>

#include "perfconv/wp50/units5.h"
#include "tests/perfconv/wp50/wp5fixture.h"

using namespace wp5test;

namespace {

// One stored word and what each of the three readers makes of it. The quotients are written out
// instead of computed, so that the test does not repeat the division it checks.
struct UnitCase {
    int lo, hi;     // the stored word
    int value;      // getColPos(2)
    int columns;    // getColSpace(2): value / 120
    int lines;      // getLineSpace(2): value / 192
};

class Wp5UnitTable : public ::testing::TestWithParam<UnitCase> {};

// The word is stored three times because each reader consumes its own two bytes. Reading 'Z'
// afterwards shows that exactly six bytes were taken.
TEST_P(Wp5UnitTable, ReadAWordAndDivideExactly)
{
    const UnitCase& c = GetParam();
    std::string word = bytes({c.lo, c.hi});
    Wp5Rig rig(word + word + word + "Z");
    EXPECT_EQ(perfconv::getColPos(rig.s, 2), c.value);
    EXPECT_EQ(perfconv::getColSpace(rig.s, 2), c.columns);
    EXPECT_EQ(perfconv::getLineSpace(rig.s, 2), c.lines);
    EXPECT_EQ(rig.s.nextchar(), 'Z');
}

// The word 0xFF77 is 65399 unsigned and -137 signed; -137 / 120 gives -1 where rounding down would
// give -2, and -137 / 192 gives 0.
INSTANTIATE_TEST_SUITE_P(Wp5, Wp5UnitTable,
                         ::testing::Values(UnitCase{0xB0, 0x04, 1200, 10, 6},  // one inch
                                           UnitCase{0xAF, 0x04, 1199, 9, 6},
                                           UnitCase{0x68, 0x01, 360, 3, 1},
                                           UnitCase{0xC0, 0x00, 192, 1, 1},
                                           UnitCase{0xBF, 0x00, 191, 1, 0},
                                           UnitCase{0x00, 0x00, 0, 0, 0},
                                           UnitCase{0x88, 0xFF, -120, -1, 0},
                                           UnitCase{0x77, 0xFF, -137, -1, 0},  // toward zero, not down
                                           UnitCase{0x40, 0xFF, -192, -1, -1},
                                           UnitCase{0xFF, 0x7F, 32767, 273, 170},
                                           UnitCase{0x00, 0x80, -32768, -273, -170}));

// Of three bytes the first two form 0x0201, and the third is consumed but dropped. A single byte
// 0xFF gives 255, not -1.
TEST(Wp5Units, GetColPosKeepsSixteenBitsOfLongerNumbers)
{
    Wp5Rig rig(bytes({0x01, 0x02, 0x03, 0xFF}) + "Z");
    EXPECT_EQ(perfconv::getColPos(rig.s, 3), 0x0201);
    EXPECT_EQ(perfconv::getColPos(rig.s, 1), 0xFF);
    EXPECT_EQ(rig.s.nextchar(), 'Z');
}

// Counts of zero and below consume nothing, so 'a' is still next; four more bytes then lead to
// 'Z'. The huge count must return at the end of the input.
TEST(Wp5Units, SkipBytesReadsExactlyTheCountAndStopsAtTheEnd)
{
    Wp5Rig rig("abcdeZ");
    perfconv::SkipBytes(rig.s, 0);
    perfconv::SkipBytes(rig.s, -3);
    EXPECT_EQ(rig.s.nextchar(), 'a');
    perfconv::SkipBytes(rig.s, 4);
    EXPECT_EQ(rig.s.nextchar(), 'Z');
    perfconv::SkipBytes(rig.s, 1000000000);
    EXPECT_TRUE(rig.s.atEnd());
}

// A margin of 15 lies 5 beyond the default 10, so column 20 becomes 25.
TEST(Wp5Units, WordPerfectColumnsFollowTheMarginOffset)
{
    Wp5Rig byDefault("");
    Wp5Rig shifted("", 15);
    EXPECT_EQ(perfconv::wpColumn(byDefault.s, 20), 20);
    EXPECT_EQ(perfconv::wpColumn(shifted.s, 20), 25);
}

}  // namespace
