// The dispatch loop places the text after a plain character in one go; what
// it writes is what placing it byte by byte writes.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

using qztest::Conversion;
using qztest::crlfLines;
using qztest::fills;
using qztest::perfconvBytes;
using qztest::perfHeader;
using qztest::repeated;

TEST(TextRuns, OneItemSuperscriptTakesOneCharacter)
{
    // a, superscript x, then y on the base row one column further on.
    Conversion c = perfconvBytes("a\xBCxy\n");
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+" + std::string(11, ' ') + "x",
                                                fills(10) + "a" + fills(1) + "y\\,", "\\="}));
}

TEST(TextRuns, BackslashInsideARun)
{
    Conversion c = perfconvBytes("ab\\cd e\n");
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(10) + "ab\\\\cd e\\,", "\\="}));
}

TEST(TextRuns, LongLineAcrossTheReadBufferSplitsAtItsLastBlankBelow78)
{
    // 65535 bytes of "abcd " fill the reader's first block exactly; the
    // line's blanks below column 78 end at column 74, byte 84 of the row.
    std::string doc = repeated("abcd ", 13107) + "efgh\n";
    std::string row = fills(10) + repeated("abcd ", 13107) + "efgh\\,";
    Conversion c = perfconvBytes(doc);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", row.substr(0, 84), "\\+", row.substr(84), "\\="}));
}
