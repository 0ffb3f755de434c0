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

TEST(StarconvTextRuns, TrickModeFindsEveryMacroTheRunsHold)
{
    // The runs of text are searched for the macros' first bytes many at a
    // time; where there are more first bytes than the search holds, one at
    // a time. Either way every match is found: past the sixteenth byte, at
    // the last bytes of a run, by bit 7 cleared, and for one-byte words.
    struct Case {
        const char* name;
        std::string document;
        std::string macros;
        std::string line;
    };
    const Case cases[] = {
        {"past sixteen bytes", " xxxxxxxxxxxxxxxxxxxxalpha yy", "alpha 7 a", " xxxxxxxxxxxxxxxxxxxx\\7a\\1 yy"},
        {"word with a control code", " xab\x13" "c", "ab\\19 7 z", " x\\7z\\1c"},
        {"run ends inside a word", " xab\x02" "d", "abc 7 z", " xab\\4d"},
        {"last byte of a run", " xyq\x02" "d", "qr 7 z", " xyq\\4d"},
        {"bit 7 set", " x\xE1lpha", "alpha 7 a", " x\\7a\\1"},
        {"one-byte word", " aqq", "q 6 Q", " a\\6Q\\1\\6Q\\1"},
        {"more first bytes than the search holds", " xaaybbzccwddveeu", "aa 7 1 bb 7 2 cc 7 3 dd 7 4 ee 7 5",
         " x\\71\\1y\\72\\1z\\73\\1w\\74\\1v\\75\\1u"},
    };
    for (const Case& c : cases) {
        auto run = startest::convertTrick(c.document, c.macros);
        EXPECT_EQ(run.output, header() + crlfLines({"\\+", c.line, "\\="})) << c.name;
    }
}
