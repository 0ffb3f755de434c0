// 5.0 attributes: fonts for the attributed text, nested and crossed
// attributes, superscripts and subscripts, and the end of an extended
// character's font run at an attribute code.

#include <gtest/gtest.h>

#include "tests/perfconv/wp50/wp5fixture.h"

using qztest::fills;
using qztest::perfconvBytes;
using namespace wp5test;

namespace {

// The attribute number sits between two copies of the code byte, so on(12) is C3 0C C3. The
// closing copy matters: Complaints below builds the same code by hand with 'Q' in its place and
// expects a message.
std::string on(int a) { return bytes({0xC3, a, 0xC3}); }
// The number passed here does not choose what is closed. In the crossed case off(12) arrives while
// the font of attribute 14 is on top, and that font is the one popped.
std::string off(int a) { return bytes({0xC4, a, 0xC4}); }
// Written as \7a, it leaves the row in font 7, so the next escape in a case that uses it shows how
// the run was ended.
const std::string greekAlpha = bytes({0xC0, 1, 8, 0xC0});  // set 8 number 1: Greek 'a'

struct AttrCase {
    int attribute;
    std::string line;  // the base row of attribute on, "x", attribute off
};

class Wp5AttributeFont : public ::testing::TestWithParam<AttrCase> {};

// Attributes 3, 8, 12 and 14 push a font and their off code returns to font 1, so 12 gives \4
// before the fill and \1 after the x. For the other numbers listed the row must hold no escape at
// all.
TEST_P(Wp5AttributeFont, SetsTheTextInItsFont)
{
    const AttrCase& c = GetParam();
    qztest::Conversion r = perfconvBytes(wp5(on(c.attribute) + "x" + off(c.attribute)));
    EXPECT_EQ(r.output, doc({"\\+", c.line}));
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{});
}

// The font is pushed before the row is brought to the margin, so its
// escape stands in front of the fill.
INSTANTIATE_TEST_SUITE_P(Wp5, Wp5AttributeFont,
                         ::testing::Values(AttrCase{3, "\\2" + F10("x\\1")}, AttrCase{8, "\\3" + F10("x\\1")},
                                           AttrCase{12, "\\4" + F10("x\\1")}, AttrCase{14, "\\!" + F10("x\\1")},
                                           AttrCase{0, F10("x")}, AttrCase{1, F10("x")}, AttrCase{2, F10("x")},
                                           AttrCase{4, F10("x")}, AttrCase{7, F10("x")}, AttrCase{9, F10("x")},
                                           AttrCase{10, F10("x")}, AttrCase{11, F10("x")}, AttrCase{13, F10("x")},
                                           AttrCase{15, F10("x")}));

class Wp5UnrecognizedAttribute : public ::testing::TestWithParam<int> {};

TEST_P(Wp5UnrecognizedAttribute, ComplainsAndChangesNoFont)
{
    int a = GetParam();
    // The unknown attribute stands inside bold to catch a stray push or pop: had its off code
    // popped a font, \1 would come before the b instead of after it. The on and off pair together
    // must give a single complaint.
    qztest::Conversion r = perfconvBytes(wp5(on(12) + "a" + on(a) + "x" + off(a) + "b" + off(12)));
    EXPECT_EQ(r.output, doc({"\\+", "\\4" + F10("axb\\1")}));
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{complaint("Unrecognize font attribute")});
}

// 16 is the first number past the range used above, while 0x80 and 0xFF have the high bit set and
// would turn negative if read as signed bytes.
INSTANTIATE_TEST_SUITE_P(Wp5, Wp5UnrecognizedAttribute, ::testing::Values(16, 0x7F, 0x80, 0xFF));

class Wp5AttributeCases : public ::testing::TestWithParam<DocCase5> {};

TEST_P(Wp5AttributeCases, WriteTheRowsWorkedOutByHand)
{
    expectDocument(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Wp5, Wp5AttributeCases,
    ::testing::Values(
        DocCase5{"nested: the inner off code closes the inner, the dispatcher the outer",
                on(12) + on(14) + "y" + off(14) + "z" + off(12) + "w", doc({"\\+", "\\4\\!" + F10("y\\4z\\1w")})},
        DocCase5{"crossed: off codes are not matched against their attribute",
                on(12) + "x" + on(14) + "y" + off(12) + "z" + off(14) + "w", doc({"\\+", "\\4" + F10("x\\!y\\4z\\1w")})},
        // The base row is padded past what the script rows hold, so the
        // base character after a script stands one column further on.
        DocCase5{"superscript goes one row up", on(5) + "2" + off(5) + "x",
                doc({"\\+" + std::string(10, ' ') + "2", fills(11) + "x"})},
        DocCase5{"subscript goes one row down", on(6) + "2" + off(6) + "x",
                doc({"\\+", fills(11) + "x", "\\-" + std::string(10, ' ') + "2"})},
        DocCase5{"a superscript inside bold", on(12) + "a" + on(5) + "2" + off(5) + "b" + off(12),
                doc({"\\+" + std::string(11, ' ') + "2", "\\4" + F10("a\\ b\\1")})},
        DocCase5{"a script cut off by the end stays raised", on(5) + "2", doc({"\\+" + std::string(10, ' ') + "2", ""})},
        DocCase5{"a soft return inside a superscript: the text after it stays on the new line's base row",
                on(5) + "a\rb" + off(5) + "c",
                doc({"\\+" + std::string(10, ' ') + "a", fills(11), "\\+", F10("bc")})},
        DocCase5{"an attribute without a font ends an extended character's run",
                greekAlpha + on(7) + "y" + off(7) + "z", doc({"\\+", F10("\\7a\\1yz")})},
        DocCase5{"a font pushed after an extended character writes its own escape",
                greekAlpha + on(12) + "y" + off(12) + "z", doc({"\\+", F10("\\7a\\4y\\1z")})},
        DocCase5{"pushing the font on top after an extended character switches back",
                on(12) + greekAlpha + on(12) + "y" + off(12) + off(12), doc({"\\+", "\\4" + F10("\\7a\\4y\\1")})},
        DocCase5{"an off code in the dispatcher that pops nothing switches back",
                on(7) + on(12) + "x" + off(12) + greekAlpha + off(7) + "z", doc({"\\+", "\\4" + F10("x\\1\\7a\\1z")})},
        DocCase5{"an off code in the dispatcher that pops a font writes that escape only",
                on(12) + on(7) + "x" + off(7) + greekAlpha + off(12) + "z", doc({"\\+", "\\4" + F10("x\\7a\\1z")})},
        DocCase5{"a superscript after an extended character switches back in the base row",
                greekAlpha + on(5) + "2" + off(5) + "z", doc({"\\+" + std::string(11, ' ') + "2", F10("\\7a\\1\\ z")})},
        DocCase5{"an extended character at a subscript's end switches back in the subscript's row",
                on(6) + greekAlpha + off(6) + "x",
                doc({"\\+", fills(11) + "x", "\\-" + std::string(10, ' ') + "\\7a\\1"})}));

TEST(Wp5Attributes, ScriptsLeaveTheBaseRowCurrent)
{
    for (int a : {5, 6}) {
        Wp5Rig rig(on(a) + "2" + off(a));
        rig.run();
        // Superscript moves one row up and subscript one down, so expecting the same CurRow after
        // both shows that each off code undoes its own shift.
        EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).CurRow, 5);
        // Unlike the font attributes in the next test, which end with attr at 0, a finished script
        // keeps it at 1.
        EXPECT_EQ(rig.s.t5.attr, 1) << "a script leaves attr set";
    }
}

TEST(Wp5Attributes, TheFontStackIsBackAtItsStartAfterNestedAttributes)
{
    Wp5Rig rig(on(12) + on(14) + "y" + off(14) + "z" + off(12));
    rig.run();
    // Two pushes need two pops. The written rows show escapes but not the depth of the stack, so
    // the index is read from the rig.
    EXPECT_EQ(rig.s.w.fontIndex(), 0);
    EXPECT_EQ(rig.s.t5.attr, 0);
}

struct ComplaintCase5 {
    const char* title;
    std::string body;
    std::string expected;
    std::vector<std::string> messages;
};

TEST(Wp5Attributes, Complaints)
{
    // A malformed or unfinished code is reported, yet its attribute still takes effect. The wrong
    // byte 'Q' is consumed and never reaches the row, and bold cut off by the end gets no closing
    // \1. Messages are compared as a whole list, so an extra one fails too.
    for (const ComplaintCase5& c : {
             ComplaintCase5{"an attribute cut off by the end", on(12) + "x", doc({"\\+", "\\4" + F10("x")}),
                           {complaint("Do not set attribute off")}},
             ComplaintCase5{"a wrong closing byte of the on code", bytes({0xC3, 12, 'Q'}) + "x" + off(12),
                           doc({"\\+", "\\4" + F10("x\\1")}), {complaint("bad attribute on sequence")}},
             ComplaintCase5{"a wrong closing byte of a script", bytes({0xC3, 5, 'Q'}) + "2" + off(5),
                           doc({"\\+" + std::string(10, ' ') + "2", ""}), {complaint("bad attribute on sequence")}},
         }) {
        qztest::Conversion r = perfconvBytes(wp5(c.body));
        EXPECT_EQ(r.output, c.expected) << c.title;
        EXPECT_EQ(complaints(r.err), c.messages) << c.title;
    }
}

}  // namespace
