// Script runs in plain, small and trick modes, and the header and footer
// lines.

#include <gtest/gtest.h>

#include "tests/starconv/starconv_fixture.h"

using qztest::crlfLines;
using startest::convert;
using startest::header;

namespace {

// Checks where raised, lowered, header and footer text lands by comparing the whole output. In the
// Script cases a run moves to a row of its own, and the base row gets a fixed blank for each
// column the run takes. The HeadFoot cases expect header and footer groups ahead of the main
// group. Both tables feed a parameterized test that calls convert with the same one-macro trick
// file and puts the default page header before the expected text.
struct ScriptCase {
    std::string name;
    std::string document;
    std::vector<std::string> args;
    std::string body;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class Script : public ::testing::TestWithParam<ScriptCase> {};

// The caller writes the \+ mark into above, but base is the bare row. Subscript cases need a third
// row, led by \-, and so call crlfLines themselves.
std::string rows(std::string_view above, std::string_view base) { return crlfLines({above, base, "\\="}); }

// The name must stay macros.tm, since convert writes the trick file under that name.
const std::vector<std::string> trick{"-t:macros.tm"};

// Literals are split after a code such as "\x14" because a hex escape takes in every hex digit
// that follows: "\x142" would be one escape, not the code and a 2.
std::vector<ScriptCase> cases()
{
    // Columns are counted without marks and font codes. In " x" plus a raised 2, two blanks after
    // \+ stand above " x", and the 2 stands above the fixed blank. Small mode's \22\1 is font 2,
    // the character 2, then font 1, and still takes one column.
    return {
        {"SuperscriptRaisesItsRun", " x\x14" "2\x14y", {}, rows("\\+  2", " x\\ y")},
        {"RunLinesUpWithTheText", " x\x14" "ab\x14", {}, rows("\\+  ab", " x\\ \\ ")},
        {"CrEndsARunAndIsDropped", " x\x14" "2\r\ny", {}, rows("\\+  2", " x\\ y")},
        {"SubscriptLowersItsRun", " x\x16" "2\x96", {}, crlfLines({"\\+", " x\\ ", "\\-  2", "\\="})},
        {"BitSevenCodeOpensARun", " x\x94" "2\x14", {}, rows("\\+  2", " x\\ ")},
        {"BackslashInARunIsDoubled", " \x14\\\x14", {}, rows("\\+ \\\\", " \\ ")},
        {"SmallModeSetsTheRunSmall", " x\x14" "2\x14", {"-s"}, rows("\\+  \\22\\1", " x\\ ")},
        {"PlainFirstWordRunReadsTheInput", "x\x14" "2\x14" "abc d", {}, rows("\\+  d", "x\\ \\ 2abc")},
        {"TrickRunEndsAtItsClosingCode", "E=mc\x14" "2\x14", trick, rows("\\+    2", "E=mc\\ ")},
        {"TrickRunEndsWithTheWord", "x\x14" "2 y", trick, rows("\\+ 2", "x\\  y")},
        // A form feed separates words as a blank does; it writes its page end at once.
        {"TrickRunEndsAtAFormFeed", "x\x14" "2\fy", trick, crlfLines({"\f", "\\+ 2", "x\\ y", "\\="})},
        {"TrickRunIsFollowedByTheWord", "a\x14" "2\x14pi", trick, rows("\\+ 2", "a\\ \\7p\\1")},
        {"SmallTrickMode", "x\x16" "2", {"-t:macros.tm", "-s"}, crlfLines({"\\+", "x\\ ", "\\- \\22\\1", "\\="})},
    };
}

}  // namespace

TEST_P(Script, PlacesTheRun)
{
    const ScriptCase& c = GetParam();
    // The macro file is written for every case, but only those whose args name it run in trick
    // mode.
    startest::Run r = convert(c.document, c.args, "pi 7 p");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + c.body);
}

INSTANTIATE_TEST_SUITE_P(Starconv, Script, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

struct HeadCase {
    std::string name;
    std::string document;
    std::vector<std::string> args;
    std::string groups;  // every group after the header
};

void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.name; }

class HeadFoot : public ::testing::TestWithParam<HeadCase> {};

// The header group comes before the footer group even when .FO is typed first. Unlike the page
// commands, a .HE or .FO line leaves its line end in the main group: two header lines there give
// two empty lines, while a last .HE without a return adds none.
std::vector<HeadCase> headCases()
{
    return {
        {"HeaderLineGoesToItsGroup", ".HE Title\r\nText\r\n", {},
         crlfLines({"\\HD", "\\+", " Title\\,", "\\+", "\\=",
                    "\\+", "\\,", "\\+", "\\+", "Text\\,", "\\+", "\\="})},
        {"SecondHeaderReplacesTheFirst", ".HE One\r\n.he Two\r\n", {},
         crlfLines({"\\HD", "\\+", " Two\\,", "\\+", "\\=",
                    "\\+", "\\,", "\\+", "\\+", "\\,", "\\+", "\\="})},
        {"FooterFollowsTheHeader", ".FO Page\r\n.HE Top\r\n", {},
         crlfLines({"\\HD", "\\+", " Top\\,", "\\+", "\\=",
                    "\\FD", "\\+", " Page\\,", "\\+", "\\=",
                    "\\+", "\\,", "\\+", "\\+", "\\,", "\\+", "\\="})},
        // The header line ends at an LF alone, which ends the main line too.
        {"HeaderLineEndsAtALineFeedAlone", ".HE Top\nText\n", {},
         crlfLines({"\\HD", "\\+", " Top\\,", "\\+", "\\=",
                    "\\+", "\\,", "\\+", "\\+", "Text\\,", "\\+", "\\="})},
        {"HeaderWithoutCrEndsAtTheEnd", "x\r\n.HE Last", {},
         crlfLines({"\\HD", "\\+", " Last\\,", "\\+", "\\=",
                    "\\+", "x\\,", "\\+", "\\="})},
        {"HeaderTextIsTranslated", ".HE \x02" "B\x02\\\r\n", {},
         crlfLines({"\\HD", "\\+", " \\4B\\1\\\\\\,", "\\+", "\\=",
                    "\\+", "\\,", "\\+", "\\="})},
        {"SecondFooterReplacesTheFirst", ".FO One\r\n.fo Two\r\n", {},
         crlfLines({"\\FD", "\\+", " Two\\,", "\\+", "\\=",
                    "\\+", "\\,", "\\+", "\\+", "\\,", "\\+", "\\="})},
        {"TrickHeaderTextSkipsTheMacros", ".HE pi\r\n", {"-t:macros.tm"},
         crlfLines({"\\HD", "\\+", " pi\\,", "\\+", "\\=",
                    "\\+", "\\,", "\\+", "\\="})},
        {"TrickHeaderRunReadsTheInput", "xy\r\n.HE a\x14" "2\x14" "b\r\n", {"-t:macros.tm"},
         crlfLines({"\\HD", "\\+  2", " a\\ b\\,", "\\+", "\\=",
                    "\\+", "xy\\,", "\\+", "\\+", "\\,", "\\+", "\\="})},
    };
}

TEST_P(HeadFoot, SendsTheLineToItsGroup)
{
    const HeadCase& c = GetParam();
    // With pi defined, the trick header case means something: its pi stays as typed, where main
    // text would get \7p\1.
    startest::Run r = convert(c.document, c.args, "pi 7 p");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + c.groups);
}

INSTANTIATE_TEST_SUITE_P(Starconv, HeadFoot, ::testing::ValuesIn(headCases()),
                         [](const auto& info) { return info.param.name; });
