// The character translator: text with bit 7, the toggles, returns, form
// feeds, tabs, double strike and strike-out, the complaint and
// extended-character runs.

#include <gtest/gtest.h>

#include "tests/starconv/starconv_fixture.h"

using qztest::crlfLines;
using startest::convert;
using startest::header;
using namespace std::string_literals;

namespace {

const std::string complaint = "\nSTARCONV complaint: unanticipated Wordstar code.";

struct TransCase {
    std::string name;
    std::string document;
    std::string body;        // the main group after the header
    std::string complaints;  // what follows the banner
};

void PrintTo(const TransCase& c, std::ostream* os) { *os << c.name; }

class Translate : public ::testing::TestWithParam<TransCase> {};

std::string line(std::string_view base) { return crlfLines({"\\+", base, "\\="}); }

// A document that begins with a blank has no first word, so the rest of its
// first line takes the character path.
std::vector<TransCase> cases()
{
    return {
        {"BitSevenIsCleared", " \xC1\xE2\xA0z", line(" Ab z"), ""},
        {"WordPathClearsBitSevenToo", "\xC1\xE2 z", line("Ab z"), ""},
        {"EachControlCodeComplains", " a\x10\x15\x1D" "b", line(" ab"), complaint + complaint + complaint},
        {"HyphenCodesPlaceAHyphen", " a-b\x1F" "c\x9F" "d\x1E" "e", line(" a-b-c-de"), ""},
        {"SilentCodes", " a\x01\x03\x05\x06\x07\x08\x0E\x0F\x11\x12\x17\x8A\0b"s, line(" ab"), ""},
        {"BackslashIsDoubled", " a\\b\xDC", line(" a\\\\b\\\\"), ""},
        {"BackslashAloneIsStillWritten", "\\", line("\\\\"), ""},
        {"ZeroWithBitSevenIsDropped", " a\x80" "b", line(" ab"), ""},
        {"ZeroWithBitSevenInAWord", "a\x80" "b c", line("ab c"), ""},
        {"BoldToggle", " \x02" "b\x82 n", line(" \\4b\\1 n"), ""},
        {"ItalicToggle", " \x19i\x19", line(" \\3i\\1"), ""},
        {"UnderlineToggle", " \x13u\x93", line(" \\!u\\1"), ""},
        {"ToggleOffPopsTheOtherFont", " \x02x\x13y\x02z\x13", line(" \\4x\\!y\\4z\\1"), ""},
        {"HardReturnEndsTheLine", "a\r\nb", crlfLines({"\\+", "a\\,", "\\+", "\\+", "b", "\\="}), ""},
        {"SecondCrIsDroppedAsTheLf", "a\r\rb", crlfLines({"\\+", "a\\,", "\\+", "\\+", "b", "\\="}), ""},
        {"SoftReturnAppendsABlank", "a\x8D\nb", crlfLines({"\\+", "a ", "\\+", "\\+", "b", "\\="}), ""},
        // An LF that follows neither CR nor a soft return ends its line as
        // CR LF does; after CR LF a second LF ends an empty line.
        {"LineFeedAloneEndsTheLine", "a\nb", crlfLines({"\\+", "a\\,", "\\+", "\\+", "b", "\\="}), ""},
        {"MixedLineEnds", "a\r\nb\nc\r\n",
         crlfLines({"\\+", "a\\,", "\\+", "\\+", "b\\,", "\\+", "\\+", "c\\,", "\\+", "\\="}), ""},
        {"LineFeedAfterCrLfEndsAnEmptyLine", "a\r\n\nb",
         crlfLines({"\\+", "a\\,", "\\+", "\\+", "\\,", "\\+", "\\+", "b", "\\="}), ""},
        {"FormFeedGoesAheadOfTheLine", " ab\x0C" "cd\r\n", crlfLines({"\f", "\\+", " abcd\\,", "\\+", "\\="}), ""},
        {"CtrlDKeepsItsText", " a\x04" "double\x04" "b", line(" adoubleb"), ""},
        {"UnpairedCtrlDKeepsTheRest", " a\x04rest\r\nmore", crlfLines({"\\+", " arest\\,", "\\+", "\\+", "more", "\\="}), ""},
        {"CtrlXKeepsItsText", " a\x18struck\x18" "b", line(" astruckb"), ""},
        // WordStar sets bit 7 of the code that closes a span at a word's
        // end; with no span of its own open, such a byte is text.
        {"BitSevenCtrlDClosesTheSpan", " \x04" "a\x84 b\x84", line(" a b\x04"), ""},
        {"BitSevenCtrlXClosesTheSpan", " \x18" "a\x98 b\x98", line(" a b\x18"), ""},
        {"EachSpanIsClosedByItsOwnCode", " \x04" "a\x98" "b\x84" "c", line(" a\x18" "bc"), ""},
        {"SpanInTheFirstWord", "\x04" "ab\x84 c", line("ab c"), ""},
        {"ExtendedRun", " \x1B\x84\xE0\x1C" "z", line(" \\5a\\1\\7a\\1z"), ""},
        {"ExtendedRunOfABackslash", " \x1B\\\x1C", line(" \\\\"), ""},
        // A run that nothing closes ends at the end of its line, which then
        // ends the line; a line end that the run's 0x1C follows is the
        // run's character (0x0D maps to a blank).
        {"UnclosedRunEndsAtItsLineEnd", " \x1B\x84\r\nb", crlfLines({"\\+", " \\5a\\1\\,", "\\+", "\\+", "b", "\\="}), ""},
        {"UnclosedRunEndsAtALineFeedAlone", " \x1B\x84\nb", crlfLines({"\\+", " \\5a\\1\\,", "\\+", "\\+", "b", "\\="}), ""},
        {"UnclosedRunEndsAtASoftReturn", " \x1B\x84\x8D\nb", crlfLines({"\\+", " \\5a\\1 ", "\\+", "\\+", "b", "\\="}), ""},
        {"LineEndThatTheRunsEndFollows", " \x1B\x0D\x1C" "z", line("  z"), ""},
        // The run is the line's first word: the end met after it is given
        // back as a 0x00 byte, which the open run maps to a blank.
        {"RunAloneOnItsLineIsWritten", "\x1B\x15", line("\\6S\\1 "), ""},
        {"RunAloneOnTheLastLineIsWritten", "x\r\n\x1B\x15",
         crlfLines({"\\+", "x\\,", "\\+", "\\+", "\\6S\\1", "\\="}), ""},
        // A tab ends on the next multiple of five, its last column the tab
        // mark, the columns before it fixed blanks (one at least).
        {"TabGoesToTheNextStop", " a\tb", line(" a\\ \\ \\[b"), ""},
        {"TabFromOneBeforeAStop", " abc\td", line(" abc\\ \\ \\ \\ \\ \\[d"), ""},
        {"TabFromTwoBeforeAStop", " ab\tc", line(" ab\\ \\[c"), ""},
        {"TabAtTheStartOfALine", "x\r\n\ty", crlfLines({"\\+", "x\\,", "\\+", "\\+", "\\ \\ \\ \\ \\[y", "\\="}), ""},
        // The first word of the document loses bit 7 before it is
        // translated; in the text after it a 0x89 is placed as its low bits.
        {"BitSevenTabOfTheFirstWord", "\x89x", line("\\ \\ \\ \\ \\[x"), ""},
        {"BitSevenTabInTheTextIsPlaced", " b\x89" "c", line(" b\tc"), ""},
        // The tab's fixed blanks are break points: a long line is split at
        // the last of them.
        {"LongLineSplitsAtItsTab", "a\t" + std::string(80, 'x') + "\r\n",
         crlfLines({"\\+", "a\\ \\ ", "\\+", "\\ \\[" + std::string(80, 'x') + "\\,", "\\+", "\\="}), ""},
        {"LongLineIsWrittenTwice", std::string(80, 'x') + "\r\n",
         crlfLines({"\\+", "", "\\+", std::string(80, 'x') + "\\,", "\\+", "\\="}), ""},
    };
}

}  // namespace

TEST_P(Translate, Converts)
{
    const TransCase& c = GetParam();
    startest::Run r = convert(c.document);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + c.body);
    EXPECT_EQ(r.err, startest::bannerText + c.complaints);
}

INSTANTIATE_TEST_SUITE_P(Starconv, Translate, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });
