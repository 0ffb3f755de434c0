// 6.x layout: tabs, indents, centring and flush right by the 5.0 rules,
// margins from the document's own codes, page ends and table cells.

#include <gtest/gtest.h>

#include "perfconv/wp60/trans6.h"
#include "tests/perfconv/wp60/wp6fixture.h"
#include "tests/support/perfconv_rig.h"

using namespace wp6test;
using qztest::fills;

namespace {

class Wp6Layout : public ::testing::TestWithParam<DocCase6> {};

// Text starts in column 10, the default left margin. In the first case "a" stands in column 10,
// eight fills take 11 to 18, the tab mark takes 19 and "b" lands in 20. Without a position the tab
// goes to the stop at 15, so three fills and the mark lead up to it.
TEST_P(Wp6Layout, WritesTheRowsWorkedOutByHand)
{
    // Centring works from column 42, halfway between the margins 10 and 74: "ab cd" and "abcd"
    // both start at 42 - 2 = 40, the half width rounded down. Flush right starts "abcd" at 74 - 4
    // = 70.
    expectDocument(GetParam());
}

// 2400 units from the page's left edge are column 20.
INSTANTIATE_TEST_SUITE_P(
    Wp6, Wp6Layout,
    ::testing::Values(
        DocCase6{"a left tab: the tab mark in the column before its position", "a" + tabGroup(0x10, 2400) + "b",
                 doc({"\\+", F10("a") + fills(8) + "\\[b"})},
        DocCase6{"a tab the text has passed still writes its mark", "abcdefghijk" + tabGroup(0x10, 1200) + "b",
                 doc({"\\+", F10("abcdefghijk\\[b")})},
        DocCase6{"a tab without a position goes to the next tab stop", "a" + tabGroup(0x90) + "b",
                 doc({"\\+", F10("a") + fills(3) + "\\[b"})},
        DocCase6{"a tab WordPerfect ignores", "a" + group(0xE0, 0x10, word(2400), {}, 0x40) + "b",
                 doc({"\\+", F10("ab")})},
        DocCase6{"a left indent holds to the hard return",
                 tabGroup(0x30, 2400) + "ab" + softReturn + "cd" + hardReturn + "ef",
                 doc({"\\+", fills(20) + "ab ", "\\+", fills(20) + "cd\\,", "\\+", F10("ef")})},
        DocCase6{"a left-and-right indent", tabGroup(0x38, 2400) + "ab" + hardReturn + "c",
                 doc({"\\+", fills(20) + "ab\\,", "\\+", F10("c")})},
        DocCase6{"centred between the margins", tabGroup(0x40) + text("ab cd") + hardReturn,
                 doc({"\\+", fills(40) + "ab cd\\,"})},
        DocCase6{"centring takes back the blanks the line has past its column",
                 "a" + tabGroup(0x10, 7200) + tabGroup(0x40) + "abcd" + hardReturn,
                 doc({"\\+", F10("a") + fills(29) + "abcd\\,"})},
        DocCase6{"flush right ends at the right margin", tabGroup(0x80) + "abcd" + hardReturn,
                 doc({"\\+", fills(70) + "abcd\\,"})},
        DocCase6{"a back tab starts the line at its position", tabGroup(0x00, 600) + "ab" + hardReturn + "c",
                 doc({"\\+", fills(5) + "ab\\,", "\\+", F10("c")})},
        DocCase6{"table cells: a tab between cells, a hard return at each row's end",
                 "\xC5" "a\xC6" "b\xC5" "c\xC6" "d\xBF" "e",
                 doc({"\\+", F10("a") + fills(3) + "\\[b\\,", "\\+", F10("c") + fills(3) + "\\[d\\,", "\\+", F10("e")})},
        DocCase6{"table cells as end-of-line groups",
                 group(0xD0, 0x0B) + "a" + group(0xD0, 0x0A) + "b" + group(0xD0, 0x11) + "e",
                 doc({"\\+", F10("a") + fills(3) + "\\[b\\,", "\\+", F10("e")})}));

struct MarginCase {
    const char* title;
    std::string area;
    // Columns of 120 units each: 1800 units put the left margin at 15. A right margin of 2400
    // units is 20 columns, and on a page of 85 columns that gives 85 - 20 - 1 = 64.
    int left, right;
    bool complained;
};

void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.title; }

class Wp6Margins : public ::testing::TestWithParam<MarginCase> {};

// The new margin is the second of the group's two words; the right margin
// is measured from the right edge of a page 8.5 inches wide.
TEST_P(Wp6Margins, SetTheDocumentsMargins)
{
    const MarginCase& c = GetParam();
    qztest::PerfconvRig rig;
    // translateArea6 is called directly on the bare area, with no head or prefix before it, so the
    // test sets the place function and opens the input itself.
    rig.s.shared.placeOf = perfconv::wp6Place;
    rig.s.inFile.openMemory(c.area);
    perfconv::translateArea6(rig.s);
    EXPECT_EQ(rig.s.w.margins().hardLmargin, c.left);
    EXPECT_EQ(rig.s.w.margins().hardRmargin, c.right);
    // Compares two truth values, so a complaint nobody expects fails the case just as a missing
    // one does.
    EXPECT_EQ(rig.err.str().find("margins out of the page") != std::string::npos, c.complained);
}

// The refused case asks for 12000 / 120 = column 100, past the right margin at 74; both defaults
// then stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Wp6, Wp6Margins,
    ::testing::Values(MarginCase{"left margin 1.5 inches", group(0xD2, 0x00, word(1200) + word(1800)), 15, 74, false},
                      MarginCase{"right margin 2 inches", group(0xD2, 0x01, word(1200) + word(2400)), 10, 64, false},
                      MarginCase{"both", group(0xD2, 0x00, word(0) + word(600)) + group(0xD2, 0x01, word(0) + word(600)),
                                 5, 79, false},
                      MarginCase{"a left margin past the right one is refused",
                                 group(0xD2, 0x00, word(0) + word(12000)), 10, 74, true}));

}  // namespace
