// The reading loop, and in trick mode the word path, place the text bytes
// after a text byte in one go; what they write is what the character path
// writes byte by byte.

#include <gtest/gtest.h>

#include "starconv/starconv.h"
#include "tests/starconv/starconv_fixture.h"

using qztest::crlfLines;
using qztest::repeated;
using startest::convert;
using startest::header;

TEST(StarconvTextRuns, LongLineHasNoBreakPoint)
{
    // 81 columns of letters, flagged letters and soft spaces: written as an
    // empty base row first and the whole text after it.
    auto run = convert(" " + repeated("ab\xE3\xA0", 20));
    EXPECT_EQ(run.output, header() + crlfLines({"\\+", "", "\\+", " " + repeated("abc ", 20), "\\="}));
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

TEST(StarconvTextRuns, TrickModeRunStopsWhereAMacroMayBegin)
{
    // t begins the macro the: it matches in xthey and not in xtab.
    auto run = startest::convertTrick(" xthey xtab", "the 6 t\r\n");
    EXPECT_EQ(run.output, header() + crlfLines({"\\+", " x\\6t\\1y xtab", "\\="}));
}

TEST(StarconvTextRuns, TrickModeWordsAreCutAtTheBufferSize)
{
    // The word buffer holds 511 bytes: pi at bytes 510 and 511 is cut in two
    // and not replaced; one byte earlier it is.
    for (size_t before : {starconv::wordMax - 1, starconv::wordMax - 2}) {
        std::string xs(before, 'x');
        auto run = startest::convertTrick(xs + "pi", "pi 7 p");
        std::string text = before == starconv::wordMax - 1 ? xs + "pi" : xs + "\\7p\\1";
        EXPECT_EQ(run.output, header() + crlfLines({"\\+", "", "\\+", text, "\\="})) << before;
    }
}
