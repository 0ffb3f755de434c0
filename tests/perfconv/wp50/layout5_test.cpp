// The 5.0 layout codes: the kinds of 0xC1, indents and their ends, margins,
// line spacing, the definition group and page ends.

#include <gtest/gtest.h>

#include "perfconv/wp50/trans5.h"
#include "tests/perfconv/wp50/wp5fixture.h"

using qztest::fills;
using qztest::perfconvBytes;
using namespace wp5test;

namespace {

// Checks layout codes built byte by byte against rows, columns, margins and complaints worked out
// by hand. Small builders assemble a code with its low-byte-first words and closing bytes, and the
// case tables join these codes with text and pass them to expectDocument. Where the output does
// not show the result, a test runs a Wp5Rig and reads the writer's margins, position or row
// counts. Tests that hand a single code to translate5 put a 'Z' behind it and then read the next
// character, which shows how far the code was consumed.
std::string F(int n, std::string_view text = "") { return fills(n) + std::string(text); }

// An indent code: kind, width in WordPerfect units, the new left margin.
std::string indentCode(int kind, int width, int column, int closing = 0xC2)
{
    // Words go low byte first: a width of 600 is 0x0258 and is stored as 0x58, 0x02. The width is
    // in WordPerfect units, but the new margin is given directly in columns. Passing another
    // closing byte makes a malformed code for the complaint cases.
    return bytes({0xC2, kind, width & 0xFF, width >> 8, 0, 0, 0, 0, column & 0xFF, column >> 8, closing});
}

// The four bytes inside are arbitrary. At the end of an open indent the earlier margins come back
// whatever they hold; outside an indent the same places are read as new margins.
const std::string endIndent = bytes({0xC6, 1, 2, 3, 4, 0xC6});
// The byte between the two 0xC3 selects the attribute, 5 here and 12 for bold. The same byte
// between two 0xC4 switches it off again.
constexpr char superOn[] = "\xC3\x05\xC3";
constexpr char superOff[] = "\xC4\x05\xC4";
const std::string boldOn = bytes({0xC3, 12, 0xC3});
const std::string boldOff = bytes({0xC4, 12, 0xC4});

// A page-format group setting the left and right margins in WordPerfect units.
std::string marginCode(int left, int right)
{
    // The length 12 counts everything behind the first length word: 4 zero bytes, 2 for each
    // margin, 2 for the repeated length, 1 subfunction and 1 code byte. Adding a field means
    // changing both copies of the length.
    return bytes({0xD0, 1, 12, 0, 0, 0, 0, 0, left & 0xFF, left >> 8, right & 0xFF, right >> 8, 12, 0, 1, 0xD0});
}

std::string spacingCode(int fraction, int integer)
{
    // The fraction stands before the integer, so the pair reads as a low-byte-first count of
    // 256ths: 1.5 lines is 0x80, 1. The length 8 covers four data bytes and the four closing ones.
    return bytes({0xD0, 2, 8, 0, 0, 1, fraction, integer, 8, 0, 2, 0xD0});
}

// There is no data, so the length 4 covers just the closing bytes: the repeated length, the
// subfunction and 0xD4. Subfunction 0 ends the page; the table below shows 1 being skipped.
std::string pageEnd(int subfunction = 0) { return bytes({0xD4, subfunction, 4, 0, 4, 0, subfunction, 0xD4}); }

// Four tables instantiate this one suite. Their prefixes must differ, because GoogleTest builds
// the test names from them.
class Wp5LayoutCases : public ::testing::TestWithParam<DocCase5> {};

TEST_P(Wp5LayoutCases, WritesTheRowsWorkedOutByHand)
{
    expectDocument(GetParam());
}

// A tab to column 20 writes 19 columns of fill and then its mark, so 'x' lands on column 20.
// Centring may remove fill and blanks but not text: "hello" already reaches column 15, so text
// centred at 12 simply follows it. In the case with the attribute, 0x83 comes while bold is still
// on; 'b' is therefore still written bold, and the byte dropped is 'c', the first one after bold
// is switched off. The alignment character is the single byte behind 0x83, taken without being
// dispatched, which is why 0xC3 can stand there.
INSTANTIATE_TEST_SUITE_P(
    Wp5Tabs, Wp5LayoutCases,
    ::testing::Values(
        DocCase5{"a tab writes its mark one column before the tab column", tabCode(0x00, 20) + "x",
                doc({"\\+", F(19, "\\[x")})},
        DocCase5{"a tab on a script row writes blanks up to the tab column",
                superOn + tabCode(0x00, 15) + "x" + superOff, doc({"\\+" + std::string(15, ' ') + "x", ""})},
        DocCase5{"centred text starts at the centring column", tabCode(0xE0, 30) + "ab\x83" "c",
                doc({"\\+", F(30, "abc")})},
        DocCase5{"centring takes back the fill of a tab beyond its column", tabCode(0x00, 40) + tabCode(0xE0, 30) + "ab\x83",
                doc({"\\+", F(30, "ab")})},
        DocCase5{"centring takes back no text", "hello" + tabCode(0xE0, 12) + "ab\x83", doc({"\\+", F(10, "helloab")})},
        DocCase5{"centring takes back a blank but not half a doubled backslash",
                "a\\ " + tabCode(0xE0, 10) + "b\x83", doc({"\\+", F(10, "a\\\\b")})},
        DocCase5{"a hard return does not end centred text", tabCode(0xE0, 30) + "a\nb\x83",
                doc({"\\+", F(30, "a\\,"), "\\+", F(10, "b")})},
        DocCase5{"an end of centring inside an attribute ends the centred text and drops the next byte",
                tabCode(0xE0, 30) + boldOn + "a\x83" "b" + boldOff + "cd", doc({"\\+", F(30, "\\4ab\\1d")})},
        DocCase5{"aligned text, the mark and the alignment character", tabCode(0x40, 30) + "12\x83.",
                doc({"\\+", F(30, "12\\].")})},
        DocCase5{"a backslash as the alignment character is doubled", tabCode(0x40, 30) + "12\x83\\",
                doc({"\\+", F(30, "12\\]\\\\")})},
        DocCase5{"the alignment character is written raw even when it is a function code",
                tabCode(0x40, 30) + "12\x83\xC3" "z", doc({"\\+", F(30, "12\\]\xC3z")})},
        DocCase5{"aligned text cut off by the end writes no alignment character", tabCode(0x40, 30) + "12\x83",
                doc({"\\+", F(30, "12\\]")})},
        DocCase5{"a break point among the blanks taken back is dropped",
                "a  " + tabCode(0xE0, 10) + std::string(70, 'x') + "\x83",
                doc({"\\+", "", "\\+", F(10, "a") + std::string(70, 'x')})},
        DocCase5{"flush right starts at its column", tabCode(0x60, 60) + "end\x83" "x", doc({"\\+", F(60, "endx")})},
        DocCase5{"a dot leader fills up to the column before the target", tabCode(0x00, 20) + tabCode(0x70, 25) + "x\x83",
                doc({"\\+", F(19, "\\[.....x")})},
        DocCase5{"a margin release runs to its hard return", tabCode(0x80, 5) + "ab\ncd",
                doc({"\\+", F(5, "ab\\,"), "\\+", F(10, "cd")})},
        DocCase5{"another kind swallows the hard return that ends its text", tabCode(0x10, 20) + "ab\nc",
                doc({"\\+", F(20, "abc")})},
        DocCase5{"another kind's text ends at 0x83 too", tabCode(0x10, 20) + "ab\x83\nc",
                doc({"\\+", F(20, "ab\\,"), "\\+", F(10, "c")})}));

// The low three bits of the kind byte are flags: the kind is read without
// them, so a tab written as 0x02 keeps its line's hard return.
INSTANTIATE_TEST_SUITE_P(
    Wp5TabKindFlags, Wp5LayoutCases,
    ::testing::Values(
        DocCase5{"kind 0x02 is a tab", tabCode(0x02, 20) + "ab\nc", doc({"\\+", F(19, "\\[ab\\,"), "\\+", F(10, "c")})},
        DocCase5{"two tabs of kind 0x02 on one line", tabCode(0x02, 20) + "a" + tabCode(0x02, 30) + "b\nc",
                doc({"\\+", F(19, "\\[a") + F(8, "\\[b\\,"), "\\+", F(10, "c")})},
        DocCase5{"kind 0x45 is a tab alignment", tabCode(0x45, 30) + "12\x83.", doc({"\\+", F(30, "12\\].")})},
        DocCase5{"kind 0x63 is a flush right", tabCode(0x63, 60) + "end\x83" "x", doc({"\\+", F(60, "endx")})},
        DocCase5{"kind 0x77 is a flush right with dot leader", tabCode(0x00, 20) + tabCode(0x77, 25) + "x\x83",
                doc({"\\+", F(19, "\\[.....x")})},
        DocCase5{"kind 0x81 is a margin release", tabCode(0x81, 5) + "ab\ncd",
                doc({"\\+", F(5, "ab\\,"), "\\+", F(10, "cd")})},
        DocCase5{"kind 0xE7 is a centring", tabCode(0xE7, 30) + "ab\x83" "c", doc({"\\+", F(30, "abc")})},
        DocCase5{"kind 0x12 is still off the list", tabCode(0x12, 20) + "ab\nc", doc({"\\+", F(20, "abc")})}));

// Margin changes show from the next row on: after endIndent "cd" stays on the row that is already
// begun, and 'e' starts at column 10. With two indents open, one endIndent is enough to bring 'd'
// back to column 10 instead of the outer 15. The last case holds two words, 0x1770 = 6000 and
// 0x0708 = 1800. At 120 units to a column the second is the left margin, column 15.
INSTANTIATE_TEST_SUITE_P(
    Wp5Indents, Wp5LayoutCases,
    ::testing::Values(
        DocCase5{"an indent lasts to its hard return", indentCode(0, 600, 15) + "ab\rcd\ne",
                doc({"\\+", F(15, "ab "), "\\+", F(15, "cd\\,"), "\\+", F(10, "e")})},
        DocCase5{"the end of an indent restores the margins", indentCode(0, 600, 15) + "ab" + endIndent + "cd\re",
                doc({"\\+", F(15, "abcd "), "\\+", F(10, "e")})},
        DocCase5{"an indent after a tab leaves the hard margin alone",
                tabCode(0x00, 20) + indentCode(0, 600, 25) + "ab\ne\nf",
                doc({"\\+", F(19, "\\[") + F(5, "ab\\,"), "\\+", F(19, "e\\,"), "\\+", F(10, "f")})},
        DocCase5{"an inner indent's end ends the outer indent at the next byte",
                indentCode(0, 0, 15) + "a" + indentCode(0, 0, 20) + "b" + endIndent + "c\rd",
                doc({"\\+", F(15, "a") + F(4, "bc "), "\\+", F(10, "d")})},
        DocCase5{"an end of indent outside an indent sets the margins",
                bytes({0xC6, 0x70, 0x17, 0x08, 0x07, 0xC6}) + "a\nb", doc({"\\+", F(15, "a\\,"), "\\+", F(15, "b")})}));

// Skipped groups here have no closing bytes: the length 3 covers "xyz" and the text goes on at
// 'b'. A page end looks at the byte behind it. After 0x0B, 0x8C or 0x91 the row gets a break mark
// before the form feed; in the other page-end cases that mark is missing. A letter, 0xBF or 0xFF
// is swallowed there, while 0xC3 and 0xD0 are given back, since losing their first byte would turn
// the rest of the code into text.
INSTANTIATE_TEST_SUITE_P(
    Wp5Page, Wp5LayoutCases,
    ::testing::Values(
        DocCase5{"a left margin of 1.5 inches", marginCode(1800, 1200) + "a\nb", doc({"\\+", F(15, "a\\,"), "\\+", F(15, "b")})},
        DocCase5{"double spacing widens the line", spacingCode(0, 2) + "a", doc({"\\+", "\\+", F(10, "a"), "\\-"})},
        DocCase5{"another page-format subfunction is skipped", bytes({0xD0, 3, 3, 0}) + "xyzb", doc({"\\+", F(10, "b")})},
        DocCase5{"a definition group is skipped", bytes({0xD2, 0, 3, 0}) + "xyzb", doc({"\\+", F(10, "b")})},
        DocCase5{"definition subfunction 8 is skipped", bytes({0xD2, 8, 3, 0}) + "xyzb", doc({"\\+", F(10, "b")})},
        DocCase5{"a page end followed by 0x0B", "a" + pageEnd() + "\x0B" "b",
                doc({"\\+", F(10, "a\\/\f\\,"), "\\+", "", "\\+", F(10, "b")})},
        DocCase5{"a page end followed by 0x8C", "a" + pageEnd() + "\x8C" "b",
                doc({"\\+", F(10, "a\\/\f\\,"), "\\+", "", "\\+", F(10, "b")})},
        DocCase5{"a page end followed by 0x91", "a" + pageEnd() + "\x91" "b",
                doc({"\\+", F(10, "a\\/\f\\,"), "\\+", "", "\\+", F(10, "b")})},
        DocCase5{"a page end swallows the letter behind it", "a" + pageEnd() + "xb",
                doc({"\\+", F(10, "a\f\\,"), "\\+", "", "\\+", F(10, "b")})},
        DocCase5{"another format subfunction is skipped", "a" + pageEnd(1) + "b", doc({"\\+", F(10, "ab")})},
        DocCase5{"a page end gives back an attribute code behind it", "a" + pageEnd() + boldOn + "b" + boldOff,
                doc({"\\+", F(10, "a\f\\,"), "\\+", "", "\\+", "\\4" + F(10, "b\\1")})},
        DocCase5{"a page end gives back a line spacing code behind it", "a" + pageEnd() + spacingCode(0, 2) + "b",
                doc({"\\+", F(10, "a\f\\,"), "\\+", "", "\\+", "\\+", F(10, "b"), "\\-"})},
        DocCase5{"a page end swallows 0xBF behind it", "a" + pageEnd() + "\xBF" "b",
                doc({"\\+", F(10, "a\f\\,"), "\\+", "", "\\+", F(10, "b")})},
        DocCase5{"a page end swallows 0xFF behind it", "a" + pageEnd() + "\xFF" "b",
                doc({"\\+", F(10, "a\f\\,"), "\\+", "", "\\+", F(10, "b")})}));

// A malformed code and the one complaint it must raise. The body has an 'A' where the closing byte
// belongs and no other 'A', so finding one in the output means the wrong byte was written as text.
struct ComplaintCase5 {
    const char* title;
    std::string body;
    // The bare wording; complaint() turns it into the full line that is compared.
    std::string message;
};

class Wp5LayoutComplaint : public ::testing::TestWithParam<ComplaintCase5> {};

TEST_P(Wp5LayoutComplaint, ReportsOnceAndGoesOn)
{
    const ComplaintCase5& c = GetParam();
    qztest::Conversion r = perfconvBytes(wp5(c.body));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{complaint(c.message)}) << c.title;
    // The search starts behind the fixed header, so that a letter in the header itself cannot fail
    // the test.
    EXPECT_EQ(r.output.find('A', qztest::perfHeader.size()), std::string::npos) << "the wrong byte is dropped: " << c.title;
}

// Kinds 0x60, 0x70 and 0x80 share one message, so the complaint does not tell which of the three
// was malformed. In the last case the indent itself is well formed and the wrong byte closes the
// 0xC6 code.
INSTANTIATE_TEST_SUITE_P(
    Wp5, Wp5LayoutComplaint,
    ::testing::Values(ComplaintCase5{"centring", tabCode(0xE0, 20, 'A') + "x\x83", "bad centered text sequence"},
                      ComplaintCase5{"tab", tabCode(0x00, 20, 'A') + "x", "bad tab text sequence"},
                      ComplaintCase5{"alignment", tabCode(0x40, 20, 'A') + "x\x83.", "bad tab alignment text sequence"},
                      ComplaintCase5{"flush right", tabCode(0x60, 20, 'A') + "x\x83", "bad flush right text sequence"},
                      ComplaintCase5{"dot leader", tabCode(0x70, 20, 'A') + "x\x83", "bad flush right text sequence"},
                      ComplaintCase5{"margin release", tabCode(0x80, 20, 'A') + "x\n", "bad flush right text sequence"},
                      ComplaintCase5{"another kind", tabCode(0x10, 20, 'A') + "x\x83",
                                    "bad center/align/tab/left margin release text sequence"},
                      ComplaintCase5{"indent", indentCode(0, 0, 15, 'A') + "x", "bad indent sequence"},
                      ComplaintCase5{"end of indent", indentCode(0, 0, 15) + "x" + bytes({0xC6, 1, 2, 3, 4, 'A'}),
                                    "bad end of indent sequence"}));

TEST(Wp5Layout, AlignmentAndDotLeaderColumns)
{
    Wp5Rig align(tabCode(0x40, 30) + "12\x83.");
    align.run();
    // 30 columns up to the aligned text, 2 for the digits, 1 for the alignment mark and 1 for the
    // point make 34. The mark takes two characters in the row but one column.
    EXPECT_EQ(align.base().pos, 34);
    Wp5Rig leader(tabCode(0x00, 20) + tabCode(0x70, 25) + "\x83");
    leader.run();
    EXPECT_EQ(leader.base().pos, 26);
}

TEST(Wp5Layout, RefusedCodesLeaveTheRestToTheDispatcher)
{
    struct Refused {
        int code;
        std::string input;
        std::string message;
    };
    // The inputs begin with the kind byte, because the code byte is handed to translate5 directly.
    // Kinds 0 and 1 are the ones used for valid indents in this suite; 2 is the next value up, and
    // 0x80 has the high bit set.
    for (const Refused& c : {Refused{0xC2, "\x02Z", "bad indent sequence"},
                             Refused{0xC2, "\x80Z", "bad indent sequence"}}) {
        Wp5Rig rig(c.input);
        perfconv::translate5(rig.s, static_cast<int16_t>(static_cast<int8_t>(c.code)));
        EXPECT_EQ(complaints(rig.err.str()), std::vector<std::string>{complaint(c.message)});
        // Just the kind byte was consumed. Had the handler gone on to read the width and column of
        // a refused code, 'Z' would be gone.
        EXPECT_EQ(rig.s.nextchar(), 'Z');
    }
}

// An unrecognized subfunction is reported. A whole code (its length, 7,
// leads to the copies of the length, the subfunction and 0xD2) is skipped;
// in a code whose length nothing confirms nothing more is read, and its
// length byte comes next.
TEST(Wp5Layout, UnrecognizedDefinitionIsSkippedOnlyWhenWhole)
{
    for (int sub : {0x09, 0x80}) {
        // 'a', 0, 'b' are three bytes, the repeated length two, the subfunction and 0xD2 one each:
        // 7. The zero among the data shows that the skip goes by count and does not stop at a zero
        // byte.
        std::string whole = bytes({sub, 7, 0, 'a', 0, 'b', 7, 0, sub, 0xD2});
        std::string cut = bytes({sub, 3, 0, 'a', 0, 'b'});
        // Pairs each input with the character that must come next: 'Z' when the code was skipped
        // whole, the low length byte 3 when reading stopped after the subfunction.
        for (const auto& [input, next] : {std::pair{whole, 'Z'}, std::pair{cut, '\x03'}}) {
            Wp5Rig rig("\xD2" + input + "Z");
            perfconv::translate5(rig.s, rig.s.nextchar());
            EXPECT_EQ(complaints(rig.err.str()),
                      std::vector<std::string>{complaint("Unrecognized WordPerfect definition code")});
            EXPECT_EQ(rig.s.nextchar(), next);
        }
    }
}

// Kind 1 indents both sides. Its width of 600 units is 5 columns, so the right margin is 69 while
// the indent is open and must return to 74 afterwards.
TEST(Wp5Layout, IndentOnBothSidesTakesTheWidthOffTheRightAndGivesItBack)
{
    Wp5Rig rig(indentCode(1, 600, 15) + "ab" + endIndent + "c");
    rig.run();
    qz::Writer& w = rig.s.w;
    EXPECT_EQ(w.margins().rMargin, 74);
    EXPECT_EQ(w.margins().softRmargin, 74);
    // The hard margin is checked as well as the current and soft ones: if it stayed at 69, later
    // lines could fall back to the narrowed width.
    EXPECT_EQ(w.margins().hardRmargin, 74);
    EXPECT_EQ(w.margins().lMargin, 10);
    EXPECT_EQ(w.margins().hardLmargin, 10);
    // No indent may be left open in the 5.0 state, or the next 0xC6 would be taken as the end of
    // one instead of setting margins.
    EXPECT_EQ(rig.s.t5.indent, 0);
}

// A right margin set inside the indented text is measured from the indent's
// right margin, 74 less 5 columns: 69 less the half inch gives 64, which stays
// the hard right margin after the indent ends.
TEST(Wp5Layout, IndentOnBothSidesNarrowsTheRightMarginOfItsText)
{
    Wp5Rig rig(indentCode(1, 600, 15) + marginCode(1200, 600) + "ab" + endIndent + "c");
    rig.run();
    qz::Writer& w = rig.s.w;
    // Outside an indent the same 600 units give 69, as the margin cases below show. The extra 5
    // columns come from the open indent.
    EXPECT_EQ(w.margins().hardRmargin, 64);
    // Ending the indent brings back the current and soft margins saved from before it, so just the
    // hard one keeps the value set inside.
    EXPECT_EQ(w.margins().rMargin, 74);
    EXPECT_EQ(w.margins().softRmargin, 74);
    EXPECT_EQ(w.margins().hardLmargin, 10);
}

struct MarginCase5 {
    std::string body;
    // Passed to Wp5Rig as its second argument. It shifts the margins that a code sets, but not in
    // the same way for both codes used here.
    int offset;
    int left, right;  // the margins afterwards, hard, soft and current alike
};

TEST(Wp5Layout, MarginCodesSetHardSoftAndCurrentMargins)
{
    // With offset 10, 1800 units are column 15 (1800 / 120). With offset 12, the 0xD0 code puts
    // the left margin at 17, and 1200 units on the right give 68 instead of 64. The 0xC6 code
    // treats its words differently: the left margin stays at 15 for both offsets, and the right
    // one goes from 50 to 52.
    for (const MarginCase5& c : {MarginCase5{marginCode(1200, 1200), 10, 10, 64}, MarginCase5{marginCode(1800, 600), 10, 15, 69},
                                MarginCase5{marginCode(1800, 1200), 12, 17, 68},
                                MarginCase5{bytes({0xC6, 0x70, 0x17, 0x08, 0x07, 0xC6}), 10, 15, 50},
                                MarginCase5{bytes({0xC6, 0x70, 0x17, 0x08, 0x07, 0xC6}), 12, 15, 52}}) {
        Wp5Rig rig(c.body + "Z", c.offset);
        perfconv::translate5(rig.s, rig.s.nextchar());
        qz::Writer& w = rig.s.w;
        // The parentheses matter: vector<int>(3, x) is three copies of x, while braces would make
        // the two elements 3 and x.
        EXPECT_EQ(std::vector<int>({w.margins().hardLmargin, w.margins().softLmargin, w.margins().lMargin}), std::vector<int>(3, c.left));
        EXPECT_EQ(std::vector<int>({w.margins().hardRmargin, w.margins().softRmargin, w.margins().rMargin}), std::vector<int>(3, c.right));
        EXPECT_EQ(rig.s.nextchar(), 'Z') << "the code is read to its end";
    }
}

// A line spacing and the extra rows it must give. The rows number twice the spacing, rounded, less
// one, with the odd one above: 1.75 gives 3.5, rounded to 4, less one is 3, so two above and one
// below. The cases stop at five on each side, which is what 127 gives with either fraction. An
// integer byte of 0xFF gives the same rows as single spacing.
struct SpacingCase5 {
    int fraction, integer;
    int supers, subs;
};

class Wp5Spacing : public ::testing::TestWithParam<SpacingCase5> {};

TEST_P(Wp5Spacing, TurnsIntoRowsAboveAndBelow)
{
    const SpacingCase5& c = GetParam();
    Wp5Rig rig(spacingCode(c.fraction, c.integer) + "Z");
    // nextchar() takes the 0xD0 off the input first, so translate5 finds the subfunction next, as
    // it does in a real document.
    perfconv::translate5(rig.s, rig.s.nextchar());
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Supers, c.supers);
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Subs, c.subs);
    EXPECT_EQ(rig.s.nextchar(), 'Z');
}

// The fraction byte counts 256ths and is added: 0x40 is a quarter, 0xC0
// three quarters.
INSTANTIATE_TEST_SUITE_P(Wp5, Wp5Spacing,
                         ::testing::Values(SpacingCase5{0x00, 1, 1, 0}, SpacingCase5{0x80, 1, 1, 1},
                                           SpacingCase5{0x00, 2, 2, 1}, SpacingCase5{0x40, 1, 1, 1},
                                           SpacingCase5{0xC0, 1, 2, 1}, SpacingCase5{0x80, 2, 2, 2},
                                           SpacingCase5{0x00, 127, 5, 5}, SpacingCase5{0xFF, 127, 5, 5},
                                           SpacingCase5{0x00, 0xFF, 1, 0}));

// A later version's table group right behind a page end: given back, it is
// reported and skipped whole, and its 0x00 bytes do not end the document.
TEST(Wp5Layout, PageEndGivesBackAWholeUnknownCode)
{
    std::string tableGroup = bytes({0xDD, 0x01, 0x07, 0x00, 'x', 0x00, 'y', 0x07, 0x00, 0x01, 0xDD});
    qztest::Conversion r = perfconvBytes(wp5("a" + pageEnd() + tableGroup + "b"));
    EXPECT_EQ(r.output, doc({"\\+", F(10, "a\f\\,"), "\\+", "", "\\+", F(10, "b")}));
    // The second argument is the page: the page end has already been counted when the code behind
    // it is reported, so the complaint names page 2.
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{complaint("unanticipated code: \xDD", 2)});
}

TEST(Wp5Layout, PageEndsCountThePagesOfTheComplaints)
{
    // The first 0xC8 is on page 1, the second behind one page end, the third behind two. 0x0B and
    // 'x' are there for the page ends to consume, so that 0xC8 is not the byte they look at.
    qztest::Conversion r = perfconvBytes(wp5("\xC8" + pageEnd() + "\x0B" "\xC8" + pageEnd() + "x\xC8"));
    // The extra parentheses keep the commas between the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(complaints(r.err), (std::vector<std::string>{complaint("unanticipated code: \xC8", 1),
                                                            complaint("unanticipated code: \xC8", 2),
                                                            complaint("unanticipated code: \xC8", 3)}));
}

}  // namespace
