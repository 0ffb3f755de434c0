// 6.x attributes: fonts of the attributes that are on, switched on and off
// independently, and superscripts and subscripts on their rows.

#include <gtest/gtest.h>

#include "tests/perfconv/wp60/wp6fixture.h"

using namespace wp6test;
using qztest::fills;

namespace {

// The instantiation prefix turns this suite into Wp6/Wp6Attributes, while the plain TEST at the
// end of the file lands in a suite called just Wp6Attributes. That is why the two may share a name
// although only one uses this fixture class, and why a test filter has to allow for the prefix.
class Wp6Attributes : public ::testing::TestWithParam<DocCase6> {};

// In the expected rows an escape names the font in force from there on. With bold, then italics,
// then bold off, "\\4" and "\\3" open the two fonts. Ending bold first writes "\\4\\1\\3": back
// from italics to bold, back from bold to normal, then italics again, so that z is still italic.
TEST_P(Wp6Attributes, WriteTheRowsWorkedOutByHand)
{
    expectDocument(GetParam());
}

// The font is pushed before the row is brought to the margin, so its
// escape stands in front of the fill, as in 5.0.
INSTANTIATE_TEST_SUITE_P(
    Wp6, Wp6Attributes,
    ::testing::Values(
        DocCase6{"bold", attrOn(12) + "x" + attrOff(12), doc({"\\+", "\\4" + F10("x\\1")})},
        DocCase6{"underline", attrOn(14) + "x" + attrOff(14), doc({"\\+", "\\!" + F10("x\\1")})},
        DocCase6{"double underline is underlined", attrOn(11) + "x" + attrOff(11), doc({"\\+", "\\!" + F10("x\\1")})},
        DocCase6{"italics", attrOn(8) + "x" + attrOff(8), doc({"\\+", "\\3" + F10("x\\1")})},
        DocCase6{"small print", attrOn(3) + "x" + attrOff(3), doc({"\\+", "\\2" + F10("x\\1")})},
        DocCase6{"attributes without a font", attrOn(1) + attrOn(13) + "x" + attrOff(13) + attrOff(1),
                 doc({"\\+", F10("x")})},
        DocCase6{"switched off in the order they came on: as 5.0 nesting",
                 attrOn(12) + attrOn(14) + "y" + attrOff(14) + "z" + attrOff(12) + "w",
                 doc({"\\+", "\\4\\!" + F10("y\\4z\\1w")})},
        DocCase6{"bold off while italics stays on",
                 attrOn(12) + "x" + attrOn(8) + "y" + attrOff(12) + "z" + attrOff(8) + "w",
                 doc({"\\+", "\\4" + F10("x\\3y\\4\\1\\3z\\1w")})},
        DocCase6{"an attribute already on, and one off that is not on, change nothing",
                 attrOn(12) + "x" + attrOn(12) + "y" + attrOff(14) + attrOff(12) + "z" + attrOff(12),
                 doc({"\\+", "\\4" + F10("xy\\1z")})},
        DocCase6{"bold across a hard return", attrOn(12) + "a" + hardReturn + "b" + attrOff(12),
                 doc({"\\+", "\\4" + F10("a\\,"), "\\+", F10("b\\1")})},
        DocCase6{"superscript goes one row up", attrOn(5) + "2" + attrOff(5) + "x",
                 doc({"\\+" + std::string(10, ' ') + "2", fills(11) + "x"})},
        DocCase6{"subscript goes one row down", attrOn(6) + "2" + attrOff(6) + "x",
                 doc({"\\+", fills(11) + "x", "\\-" + std::string(10, ' ') + "2"})},
        DocCase6{"subscript after superscript: the superscript ends first",
                 attrOn(5) + "2" + attrOn(6) + "3" + attrOff(6) + attrOff(5) + "x",
                 doc({"\\+" + std::string(10, ' ') + "2", fills(11) + "x", "\\-" + std::string(10, ' ') + "3"})}));

// The complaint is made once for the whole document, not once for each attribute number or each on
// and off code.
TEST(Wp6Attributes, AnUnknownAttributeIsSaidOnce)
{
    // Three codes here carry an attribute without a meaning: 40 on, 41 on and 40 off.
    qztest::Conversion r = qztest::perfconvBytes(wp6(attrOn(40) + "x" + attrOn(41) + attrOff(40)));
    EXPECT_EQ(r.output, doc({"\\+", F10("x")}));
    // The full list is compared, so a second complaint from 41 or from the off code would fail the
    // test.
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{complaint("Unrecognize font attribute")});
}

}  // namespace
