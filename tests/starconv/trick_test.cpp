// Trick macro files: their format, the limits, and the words of the
// document replaced by prefix at every position.

#include <gtest/gtest.h>

#include "starconv/starconv.h"
#include "starconv/trick.h"
#include "tests/starconv/starconv_fixture.h"

using qztest::crlfLines;
using startest::convertTrick;
using startest::header;
using namespace std::string_literals;

namespace {

// Starts with a line feed and ends without one, so it can be appended straight to the banner.
const std::string illegal = "\nSTARCONV complaint: the control code is illegal in the\tmacro input file.";

// One row of the table: trick holds the bytes of the macro file, document those of the file
// converted with it.
struct TrickCase {
    std::string name;
    std::string trick;
    std::string document;
    std::string base;        // the main group's one base row
    std::string complaints;  // what follows the banner
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TrickCase.
// Without it a failure would print the raw bytes of the case instead of its name.
void PrintTo(const TrickCase& c, std::ostream* os) { *os << c.name; }

class Trick : public ::testing::TestWithParam<TrickCase> {};

std::vector<TrickCase> cases()
{
    // A definition is a word, a control digit and a replacement, parted by blanks or line ends.
    // With "alpha 7 a", "alphabet" becomes \7a\1bet: the switch to 7, the replacement, the switch
    // back to 1 and the unmatched rest. Definitions are tried in file order, so al before alpha
    // turns "alpha" into \7a\1pha. The digits of a backslash code in a word are decimal: \19 is
    // the byte 0x13. Bit 7 is cleared before the comparison, so 0xE1 counts as 0x61, an a.
    return {
        {"WordBecomesItsCharacter", "alpha 7 a", "alpha alphabet", "\\7a\\1 \\7a\\1bet", ""},
        {"PrefixMatchesInsideAWord", "pi 7 p", "spider", "s\\7p\\1der", ""},
        {"FirstLetterAloneIsNoMatch", "pi 7 p", "apple ppi", "apple p\\7p\\1", ""},
        {"FirstMatchWinsNotTheLongest", "al 7 a\nalpha 7 b", "alpha", "\\7a\\1pha", ""},
        {"MatchIsCaseSensitive", "pi 7 p", "Pi", "Pi", ""},
        {"BitSevenDoesNotHinderAMatch", "alpha 7 a", "alph\xE1", "\\7a\\1", ""},
        {"FieldsMaySpanLines", "pi\r\n\t7\r\n  p", "pi", "\\7p\\1", ""},
        {"TwoDigitControlCode", "\\19x 6 u", "a\x13x", "a\\6u\\1", ""},
        {"ControlCodeBeforeTheFirstLetter", "\\02x 6 u", "\x02x", "\\6u\\1", ""},
        {"OneDigitCodeSwallowsTheBlank", "\\2 x 6 c", "a\x02x", "a\\6c\\1", ""},
        {"DoubleBackslashIsABackslash", "\\\\x 6 b", "a\\x", "a\\6b\\1", ""},
        {"IllegalCodeIsLeftOut", "a\\99b 6 c", "ab", "\\6c\\1", illegal},
        {"CodeWithoutDigitsIsIllegal", "a\\xyb 6 c", "ab", "\\6c\\1", illegal},
        {"BackslashReplacementIsDoubled", "bs 6 \\", "bs", "\\6\\\\\\1", ""},
        {"ReplacementInTheCurrentFontHasNoSwitch", "pi 1 p", "pi", "p", ""},
        {"CtrlZEndsTheFile", "pi 7 p\r\n\x1Aqq 7 q", "pi qq", "\\7p\\1 qq", ""},
        {"FFEndsTheFile", "pi 7 p\xFFqq 7 q", "pi qq", "\\7p\\1 qq", ""},
        {"EmptyFileHasNoMacros", "", "pi", "pi", ""},
        {"DefinitionCutShort", "pi 7", "pi",
         "pi", "\nSTARCONV complaint: a trick macro is cut short at the end of the macro input file."},
        {"WordOfThirtyBytesIsRefused", "abcdefghijklmnopqrstuvwxyz0123 7 x\nabcdefghijklmnopqrstuvwxyz012 7 y",
         "abcdefghijklmnopqrstuvwxyz0123", "\\7y\\13",
         "\nSTARCONV complaint: a trick macro word is longer than 29 bytes in the macro input file."},
        {"ExtendedCharInAWordLosesBitSeven", "pi 7 p", "x\x1B\xC1\x1C", "xA", ""},
        {"ZeroWithBitSevenLeavesTheWord", "pi 7 p", "p\x80i", "\\7p\\1", ""},
        {"WordsAroundAMatchStayAsTheyAre", "pi 7 p", "one pi two", "one \\7p\\1 two", ""},
        {"MatchRunsIntoAControlCode", "a\\02 6 u", "xy a\x02", "xy \\6u\\1", ""},
        // Each 0xFF is lost where it is given back: by the word before it,
        // the look for the end, the empty word, and the look for the end
        // again; none is placed.
        {"WordEndingAt0xFFTakesIt", "pi 7 p", "x cd\xFF\xFF\xFF\xFF" "ef", "x cdef", ""},
        {"MatchCutShortByTheDocumentEnd", "alpha 7 a", "an al", "an al", ""},
        {"EachWordOfTheLineIsMatched", "pi 7 p", "a pi\tpi", "a \\7p\\1\\ \\[\\7p\\1", ""},
        // The word path clears bit 7, so a 0x89 in a word is a tab.
        {"BitSevenTabInAWord", "pi 7 p", "pi\x89pi", "\\7p\\1\\ \\ \\ \\[\\7p\\1", ""},
    };
}

}  // namespace

TEST_P(Trick, ReplacesTheMacroWords)
{
    const TrickCase& c = GetParam();
    // The document comes first here although the table lists the trick file first; both are
    // strings, so swapped arguments would still compile.
    startest::Run r = convertTrick(c.document, c.trick);
    // A complaint does not fail the run: the rows that expect one still end with status 0 and a
    // complete document.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + crlfLines({"\\+", c.base, "\\="}));
    EXPECT_EQ(r.err, startest::bannerText + c.complaints);
}

// gtest takes only letters, digits and underscores in these names, and no two rows may share one.
INSTANTIATE_TEST_SUITE_P(Starconv, Trick, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

namespace {
std::string definitions(int n)
{
    std::string t;
    // The closing z keeps one word from being the beginning of another: without it m2 would match
    // the start of m28 first and leave the 8 behind.
    for (int i = 0; i < n; ++i)
        t += "m" + std::to_string(i) + "z 7 " + static_cast<char>('a' + i % 26) + "\r\n";
    return t;
}
}  // namespace

// The last of the 29 definitions is number 28, and 28 % 26 is 2, so its replacement is c. Using
// the last one shows that the table was read to its end.
TEST(Trick, TwentyNineDefinitionsAreAccepted)
{
    startest::Run r = convertTrick("m28z", definitions(29));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + crlfLines({"\\+", "\\7c\\1", "\\="}));
}

// Only the count differs from the test before. The banner still comes out ahead of the error, and
// the output reads as empty.
TEST(Trick, ThirtiethDefinitionIsFatal)
{
    startest::Run r = convertTrick("m28z", definitions(30));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, startest::bannerText + "\nSTARCONV error: too many trickmacros in input trick macro file");
    EXPECT_EQ(r.output, "");
}

// A word longer than the word buffer is converted in pieces; nothing of it
// is lost.
TEST(Trick, LongDocumentWordIsConvertedWhole)
{
    // Tied to wordMax, so the word stays too long if the limit changes. No x can start a match,
    // and the pi behind it shows that matching goes on after the pieces.
    std::string word(starconv::wordMax + 100, 'x');
    startest::Run r = convertTrick(word + " pi", "pi 7 p");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + crlfLines({"\\+", "", "\\+", word + " \\7p\\1", "\\="}));
}

// 0xC1 and 0xE2 lose bit 7 and become A and b, 0x80 would become 0x00 and is dropped, and 0x8D
// passes unchanged. The expected literal is split because b is a hex digit and would be read as
// part of the escape.
TEST(Trick, LowBitStringKeepsTheSoftReturn)
{
    std::string w = "\xC1\x8D\x80\xE2"s;
    EXPECT_EQ(starconv::low_bit_string(w), "A\x8D" "b");
}
