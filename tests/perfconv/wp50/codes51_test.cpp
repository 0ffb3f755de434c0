// WordPerfect 5.1 files: the cells of tables kept apart, the codes 5.1 adds
// read by their lengths, the equations of equation boxes written as text,
// and the Far-East variant's character pairs. Files whose prefix does not
// name 5.1 keep the 5.0 reading.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "perfconv/wp50/equation51.h"
#include "tests/perfconv/wp50/codes5_fixture.h"

namespace qztest {
namespace {

using wp5test::complaint;
using wp5test::doc;
using wp5test::F10;
using wp5test::wp51;
using wp5test::wp51FarEast;

std::string tableRow() { return varCode(0xDC, 1, bytes({0, 0, 0, 0})); }
// A cell: flags, column, column span, row span, four bytes, attributes,
// justification.
std::string tableCell(int column) { return varCode(0xDC, 0, bytes({1, column, 1, 1, 0, 0, 0, 0, 0, 0, 0})); }
std::string tableOff() { return varCode(0xDC, 2, bytes({0, 0})); }

// Two rows of two cells, behind a table definition (0xD2 subfunction 0x0B).
const std::string twoByTwo = varCode(0xD2, 0x0B, "def") + tableRow() + tableCell(0) + "ab" + tableCell(1) + "cd" +
                             tableRow() + tableCell(0) + "e" + tableCell(1) + "f" + tableOff() + "z";

// The box text of an equation box: the group 0xDF that holds the equation,
// its length at offset 10.
std::string equationText(std::string_view eq)
{
    int E = static_cast<int>(eq.size());
    return bytes({0xDF, 0}) + word(E + 12) + word(0x12) + word(0) + word(0) + word(E) + std::string(eq) +
           word(E + 12) + bytes({0, 0xDF});
}

struct Case51 {
    const char* name;
    std::string document;  // the whole file, prefix included
    std::string expected;  // the whole output document
    std::vector<std::string> messages;
};

void PrintTo(const Case51& k, std::ostream* os) { *os << k.name; }

class WP51 : public ::testing::TestWithParam<Case51> {};

TEST_P(WP51, WritesTheRowsWorkedOutByHand)
{
    const Case51& k = GetParam();
    Conversion c = perfconvBytes(k.document);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, k.expected);
    EXPECT_EQ(wp5test::complaints(c.err), k.messages);
}

const std::string cellCode = complaint("unanticipated code: \xDC");

INSTANTIATE_TEST_SUITE_P(
    Codes, WP51,
    ::testing::Values(
        // "ab" ends in column 11; the tab fills 12 and 13 and sets its mark
        // in 14. "e" ends in 10; the fill takes 11 to 13.
        Case51{"CellsStandApartRowsEndWithReturns", wp51(twoByTwo),
               doc({"\\+", F10("ab" + fills(2) + "\\[cd\\,"), "\\+", F10("e" + fills(3) + "\\[f\\,"), "\\+",
                    F10("z")}),
               {}},
        Case51{"A50FileKeepsThe50Reading", wp5(twoByTwo), doc({"\\+", F10("abcdefz")}),
               {complaint("Unrecognized WordPerfect definition code"), cellCode, cellCode, cellCode, cellCode,
                cellCode, cellCode, cellCode}},
        // 0xDD.03 begins a row at a hard page end, 0xDD.02 ends the table.
        Case51{"RowsAndTableEndAtAPageEnd",
               wp51(tableRow() + tableCell(0) + "a" + varCode(0xDD, 3, "") + tableCell(0) + "b" +
                    varCode(0xDD, 2, "") + "z"),
               doc({"\\+", F10("a\\,"), "\\+", F10("b\\,"), "\\+", F10("z")}), {}},
        Case51{"FixedCodesByTheirLengths",
               wp51("a" + bytes({0xC8, 1, 2, 0xC8}) + bytes({0xCF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0xCF}) +
                    bytes({0xC5, 1, 0xC5, 2, 0xC5}) + "b"),
               doc({"\\+", F10("ab")}), {}},
        // The byte where a 0xC8 code would end is not 0xC8: the 5.0 reading.
        Case51{"FixedCodeThatDoesNotEndWhereItsLengthSays", wp51("a\xC8xyzb"), doc({"\\+", F10("axyzb")}),
               {complaint("unanticipated code: \xC8")}},
        Case51{"OtherVariableCodesSkippedWhole", wp51("a" + varCode(0xDE, 0, "xy") + varCode(0xFE, 7, "") + "b"),
               doc({"\\+", F10("ab")}), {}},
        // An equation box standing in the line: its equation and caption in
        // the line. "sup" writes nothing; the blanks around it leave one.
        Case51{"EquationInTheLine",
               wp51("a " + box({.sub = 4, .anchor = 2, .caption = caption("(1)"), .text = equationText("x sup 2")}) +
                    " z"),
               doc({"\\+", F10("a x 2 (1) z")}), {}},
        // 5.1 writes a caption's text without the caption code too.
        Case51{"EquationCaptionWithoutItsCode",
               wp51("a " + box({.sub = 4, .anchor = 2, .caption = "Eq.1", .text = equationText("y")}) + " z"),
               doc({"\\+", F10("a y Eq.1 z")}), {}},
        Case51{"EquationOnItsOwnLine", wp51("a" + box({.sub = 4, .text = equationText("y")}) + "z"),
               doc({"\\+", F10("a "), "\\+", F10("y "), "\\+", F10("z")}), {}},
        Case51{"EquationBoxOfA50FileWritesNothing", wp5("a " + box({.sub = 4, .anchor = 2, .text = equationText("y")}) + " z"),
               doc({"\\+", F10("a  z")}), {}},
        // Far East: the pair 0x21 x is x ("!\" a backslash, "!!" an
        // exclamation mark); a pair of another row is a blank; a lead byte
        // that no second byte follows stands for itself.
        Case51{"FarEastPairs", wp51FarEast("!a!b !\\!!\n!a\x30\x22!b!\n"),
               doc({"\\+", F10("ab \\\\!\\,"), "\\+", F10("a b!\\,")}), {}},
        Case51{"FarEastPairsInsideAnAttribute", wp51FarEast(bytes({0xC3, 12, 0xC3}) + "!x" + bytes({0xC4, 12, 0xC4})),
               doc({"\\+", "\\4" + F10("x\\1")}), {}}));

struct EquationCase {
    const char* name;
    std::string eq;
    std::string row;  // the base row behind the margin fill
};

void PrintTo(const EquationCase& k, std::ostream* os) { *os << k.name; }

class WP51Equation : public ::testing::TestWithParam<EquationCase> {};

TEST_P(WP51Equation, WritesTheEquationAsText)
{
    const EquationCase& k = GetParam();
    PerfconvRig rig;
    perfconv::writeEquation(rig.s, k.eq);
    EXPECT_EQ(rig.base().line, fills(10) + k.row);
}

INSTANTIATE_TEST_SUITE_P(
    Language, WP51Equation,
    ::testing::Values(
        // "over" joins the numerator to the denominator.
        EquationCase{"Fractions", "A over {A _1} ~=~ 1 over M", "AA 1 = 1M"},
        EquationCase{"SpacingCommandsDropTheirDistance", "horz 50 x sub i", "x i"},
        EquationCase{"GreekLettersByName", "DELTA x~=~delta", "\\7D\\1 x = \\7d\\1"},
        EquationCase{"DelimitersAndLiteralBraces", "left \\{ a right ) lbrace", "{ a ) {"},
        EquationCase{"HyphenCodeAndScripts", "a\xA9" "b^2", "a-b2"},
        EquationCase{"ExtendedCharacter", "\xC0\x01\x08\xC0", "\\7a\\1"},
        // Summation is the math set's 18, MATHI 'S'; infinity its 19, MATHI '8'.
        EquationCase{"NamedSymbols", "SUM from 1 to inf", "\\9S\\1 1 \\98\\1"}));

}  // namespace
}  // namespace qztest
