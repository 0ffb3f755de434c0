// 6.x characters: the extended character of each set, mapped as the 5.0
// tables map their sets, the Greek letters 6.x numbers otherwise, set-1
// letters written with their plain letter, and the one-byte accented
// letters 0x01 to 0x20.

#include <gtest/gtest.h>

#include "tests/perfconv/wp60/wp6fixture.h"

using namespace wp6test;

namespace {

// No name generator is given with the cases, so gtest numbers them from 0 in table order. Putting
// a case in the middle renumbers those after it.
class Wp6Characters : public ::testing::TestWithParam<DocCase6> {};

TEST_P(Wp6Characters, WriteTheRowsWorkedOutByHand)
{
    expectDocument(GetParam());
}

// A substitute still goes through the font switch: a blank standing in for a character gives "x\\1
// \\1b", while a set that writes nothing gives "xb" without any escape. Neighbours in the same
// font share one escape, as in "\\7Aa\\1b". The literals are split after a hex escape because b is
// itself a hex digit: "x\x01b" would be read as x and one overlong escape instead of three
// characters.
INSTANTIATE_TEST_SUITE_P(
    Wp6, Wp6Characters,
    ::testing::Values(
        DocCase6{"set 0 is ASCII", "x" + extChar(0, 'A') + "b", doc({"\\+", F10("x\\1A\\1b")})},
        DocCase6{"set 1 as 5.0 maps it: a diaeresis in the foreign font", "x" + extChar(1, 31) + "b",
                 doc({"\\+", F10("x\\5a\\1b")})},
        DocCase6{"set-1 letters 5.0 leaves out are their plain letters",
                 extChar(1, 26) + extChar(1, 99) + extChar(1, 153), doc({"\\+", F10("\\1Acl")})},
        DocCase6{"set-1 accents 5.0 leaves out stay blanks", "x" + extChar(1, 10) + "b", doc({"\\+", F10("x\\1 \\1b")})},
        DocCase6{"two Greek letters carry one escape", extChar(8, 0) + extChar(8, 1) + "b",
                 doc({"\\+", F10("\\7Aa\\1b")})},
        DocCase6{"Greek with tonos and breathings are their plain letters",
                 extChar(8, 53) + extChar(8, 57) + extChar(8, 144) + extChar(8, 207),
                 doc({"\\+", F10("\\7ahhw")})},
        DocCase6{"Greek marks have no letter", "x" + extChar(8, 89) + "b", doc({"\\+", F10("x\\1 \\1b")})},
        DocCase6{"set 4 as 5.0 maps it", "x" + extChar(4, 11) + "b", doc({"\\+", F10("x\\6$\\1b")})},
        DocCase6{"Cyrillic, a set the output has no font for, is a blank", "x" + extChar(10, 0) + "b",
                 doc({"\\+", F10("x\\1 \\1b")})},
        DocCase6{"a set WordPerfect does not have writes nothing", "x" + extChar(15, 0) + "b",
                 doc({"\\+", F10("xb")})},
        DocCase6{"0x01 is a-ring: its plain letter", "x\x01" "b", doc({"\\+", F10("x\\1a\\1b")})},
        DocCase6{"0x05 is a-diaeresis", "x\x05" "b", doc({"\\+", F10("x\\5a\\1b")})},
        DocCase6{"0x0A is a-tilde, not a return", "x\x0A" "b", doc({"\\+", F10("x\\5;\\1b")})},
        DocCase6{"0x0F is e-acute", "x\x0F" "b", doc({"\\+", F10("x\\5w\\1b")})},
        DocCase6{"0x14 is n-tilde", "x\x14" "b", doc({"\\+", F10("x\\5n\\1b")})}));

}  // namespace
