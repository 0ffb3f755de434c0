// The reading loop places the text bytes after a text byte in one go; what
// it writes is what the character path writes byte by byte.

#include <gtest/gtest.h>

#include "starconv_fixture.h"

using qztest::crlfLines;
using startest::convert;
using startest::header;

namespace {
std::string repeat(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}
}  // namespace

TEST(StarconvTextRuns, LongLineHasNoBreakPoint)
{
    // 81 columns of letters, flagged letters and soft spaces: written as an
    // empty base row first and the whole text after it.
    auto run = convert(" " + repeat("ab\xE3\xA0", 20));
    EXPECT_EQ(run.output, header() + crlfLines({"\\+", "", "\\+", " " + repeat("abc ", 20), "\\="}));
}

TEST(StarconvTextRuns, CodesInsideTextAreStillTranslated)
{
    auto run = convert(" a\x02" "b\x02" "c\\d\x80" "e");
    EXPECT_EQ(run.output, header() + crlfLines({"\\+", " a\\4b\\1c\\\\de", "\\="}));
}

TEST(StarconvTextRuns, ExtendedCharacterRunIsMappedByteByByte)
{
    auto run = convert(" a\x1B\xE0\xE0\x1C" "z");
    EXPECT_EQ(run.output, header() + crlfLines({"\\+", " a\\7a\\1\\7a\\1z", "\\="}));
}
