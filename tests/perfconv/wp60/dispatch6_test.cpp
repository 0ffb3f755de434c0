// The 6.x dispatcher: the byte classes, the single-byte functions, deleted
// text, groups passed over by their length, and the complaints made once
// per kind of code or damage.

#include <gtest/gtest.h>

#include "tests/perfconv/wp60/wp6fixture.h"

using namespace wp6test;

namespace {

// These cases cover input the dispatcher handles quietly; codes that must raise a complaint are
// tested separately below.
class Wp6Text : public ::testing::TestWithParam<DocCase6> {};

TEST_P(Wp6Text, WritesTheRowsWorkedOutByHand)
{
    expectDocument(GetParam());
}

// Input bytes must be spelled with care. A literal "a b" sends 0x20, which comes out as "\\5b", so
// words that need a blank between them go through text(). Data holding a 0 byte is built with
// bytes(), since a plain literal would end at the 0. Nested deletion counts up to 2 at the second
// start and back to 1 at the first end, so z is still dropped and only b returns. Passed-over
// groups carry bytes such as 0xCC and 'x' that would show up as a return or a letter if they were
// read one by one.
INSTANTIATE_TEST_SUITE_P(
    Wp6, Wp6Text,
    ::testing::Values(
        DocCase6{"letters after the margin fill", "ab", doc({"\\+", F10("ab")})},
        DocCase6{"a backslash is doubled", "a\\b", doc({"\\+", F10("a\\\\b")})},
        DocCase6{"0x80 is the word space", text("a b c"), doc({"\\+", F10("a b c")})},
        DocCase6{"0x00, 0x7F and 0xFF are nothing, not the end", bytes({'a', 0, 0x7F, 0xFF, 'b'}),
                 doc({"\\+", F10("ab")})},
        DocCase6{"hard return 0xCC", "a" + hardReturn + "b", doc({"\\+", F10("a\\,"), "\\+", F10("b")})},
        DocCase6{"the other hard returns", "a\x87" "b\xCA" "c\xB7" "d", doc({"\\+", F10("a\\,"), "\\+", F10("b\\,"),
                                                                              "\\+", F10("c\\,"), "\\+", F10("d")})},
        DocCase6{"soft return 0xCF", "a" + softReturn + "b", doc({"\\+", F10("a "), "\\+", F10("b")})},
        DocCase6{"deletable soft return 0xBA", "a\xBA" "b", doc({"\\+", F10("a "), "\\+", F10("b")})},
        DocCase6{"hard space", "a\x81" "b", doc({"\\+", F10("a\\6t\\1b")})},
        DocCase6{"hard hyphen", "a\x84" "b", doc({"\\+", F10("a-b")})},
        DocCase6{"soft and automatic hyphens write nothing", "a\x82" "b\x83" "c\x85" "d", doc({"\\+", F10("abcd")})},
        DocCase6{"0x20 is sharp s, not a space", "a b", doc({"\\+", F10("a\\5b\\1b")})},
        DocCase6{"hard page 0xC7", "a\xC7" "b",
                 doc({"\\+", F10("a\x0C\\,"), "\\+", "", "\\+", F10("b")})},
        DocCase6{"hard return at a page end 0xCB: a soft page end", "a\xCB" "b",
                 doc({"\\+", F10("a\\,"), "\\+", F10("\\/\x0C\\,"), "\\+", "", "\\+", F10("b")})},
        DocCase6{"end-of-line group: hard return", "a" + group(0xD0, 0x04, bytes({9, 0, 1})) + "b",
                 doc({"\\+", F10("a\\,"), "\\+", F10("b")})},
        DocCase6{"end-of-line group: soft return", "a" + group(0xD0, 0x01) + "b",
                 doc({"\\+", F10("a "), "\\+", F10("b")})},
        DocCase6{"end-of-line group: hard page", "a" + group(0xD0, 0x09) + "b",
                 doc({"\\+", F10("a\x0C\\,"), "\\+", "", "\\+", F10("b")})},
        DocCase6{"deleted text is left out", "a" + deletedStart() + "xyz" + deletedEnd() + "b",
                 doc({"\\+", F10("ab")})},
        DocCase6{"deleted text nests by count",
                 "a" + deletedStart() + "x" + deletedStart() + "y" + deletedEnd() + "z" + deletedEnd() + "b",
                 doc({"\\+", F10("ab")})},
        DocCase6{"codes inside deleted text are passed over by their length",
                 "a" + deletedStart() + group(0xD0, 0x04) + attrOn(12) + "\xCC" + deletedEnd() + "b",
                 doc({"\\+", F10("ab")})},
        DocCase6{"valid-text undo codes change nothing", "a" + bytes({0xF1, 2, 1, 0, 0xF1}) + "b" +
                                                             bytes({0xF1, 3, 1, 0, 0xF1}),
                 doc({"\\+", F10("ab")})},
        DocCase6{"an undo end without a start changes nothing", "a" + deletedEnd() + "b", doc({"\\+", F10("ab")})},
        DocCase6{"groups without text are passed over whole",
                 "a" + group(0xD1, 0x00, bytes({0xCC, 'x', 0})) + group(0xD3, 0x05, "yz") +
                     group(0xDD, 0x0A, "w", {4}) + "b",
                 doc({"\\+", F10("ab")})},
        DocCase6{"highlight codes are passed over", "a" + bytes({0xFB, 1, 2, 3, 4, 0xFB}) + "b",
                 doc({"\\+", F10("ab")})}));

// Codes this translator does not carry over are skipped by their length
// and said once per kind: two of a kind make one complaint.
TEST(Wp6Complaints, OncePerKindOfCode)
{
    // For the groups the kind is the code byte together with the subfunction, so 0xE5 0x01 and
    // 0xE5 0x02 are said separately. For 0xF5 and 0x91 the code byte alone is the kind.
    std::string area = "a" + group(0xE5, 0x01, "xy") + group(0xE5, 0x01, "xy") + group(0xE5, 0x02) +
                       bytes({0xF5, 1, 0xF5, 0xF5, 1, 0xF5}) + "\x91\x91" + group(0xD0, 0x40) + "b";
    qztest::Conversion r = qztest::perfconvBytes(wp6(area));
    EXPECT_EQ(r.status, 0);
    // The data "xy" must not reach the row, which shows that the groups were skipped by their
    // length and not merely reported.
    EXPECT_EQ(r.output, doc({"\\+", F10("ab")}));
    // The list is compared in order, so the complaints have to come in the order in which each
    // kind first appears.
    EXPECT_EQ(complaints(r.err),
              (std::vector<std::string>{complaint("unanticipated code: 0xE5 0x01"), complaint("unanticipated code: 0xE5 0x02"),
                                        complaint("unanticipated code: 0xF5"), complaint("unanticipated code: 0x91"),
                                        complaint("unanticipated code: 0xD0 0x40")}));
}

// A group whose framing does not hold is reported once for its kind, only
// its code byte is dropped, and the bytes after it are read as they stand,
// so the text behind it is kept.
TEST(Wp6Complaints, DamagedGroupsDropTheirCodeByteAndGoOn)
{
    struct Case {
        const char* title;
        std::string damage;
        // Only the core of the message; complaint() adds the rest of the line.
        std::string message;
    };
    std::string wrongEnd = group(0xD3, 0x01, "xy");
    // The size stays right and only the last byte changes, so this case rests on the check of the
    // closing code alone.
    wrongEnd.back() = 'q';
    std::string tooLong = group(0xD3, 0x01, "xy");
    // The size is now at least 127, while the whole test body is only a few dozen bytes. Text
    // added to the body must keep it shorter than that, or the size no longer passes the end.
    tooLong[2] = 0x7F;
    const Case cases[] = {
        {"a size below the smallest group", bytes({0xD3, 0, 0, 0}), "damaged WordPerfect 6 group 0xD3"},
        {"a closing code that differs", wrongEnd, "damaged WordPerfect 6 group 0xD3"},
        {"a size past the end of the file", tooLong, "damaged WordPerfect 6 group 0xD3"},
        {"a fixed-length code cut short", bytes({0xF2, 12}), "damaged WordPerfect 6 code 0xF2"},
        {"a fixed-length code without its closing code", bytes({0xF0, 'x', 0, 'y'}), "damaged WordPerfect 6 code 0xF0"},
    };
    for (const Case& c : cases) {
        // All cases run in one test, so the title is what tells a failing case from the others.
        SCOPED_TRACE(c.title);
        // The same damage comes twice, each time with its own "zq" behind it. One run thus shows
        // both that the text goes on after each damage and that the second one is not reported
        // again.
        qztest::Conversion r = qztest::perfconvBytes(wp6("a" + c.damage + "zq" + c.damage + "zq"));
        EXPECT_EQ(r.status, 0);
        // The marker is counted and the whole output is not compared, because bytes left over from
        // the damage may be written as text too, such as the "xy" of a group whose closing code is
        // wrong.
        EXPECT_EQ(qztest::occurrences(r.output, "zq"), 2U) << r.output;
        // The exact list also means that the leftover bytes must not raise complaints of their
        // own.
        EXPECT_EQ(complaints(r.err), std::vector<std::string>{complaint(c.message)});
    }
}

// The simplest damage leaves nothing behind: a group head of zeros.
TEST(Wp6Complaints, ZeroSizedGroupLeavesTheTextAsItWas)
{
    // Once 0xD3 is dropped, the three bytes left are 0x00, which write nothing. This damage can
    // therefore be checked against the exact output, where the loop above only counts its marker.
    qztest::Conversion r = qztest::perfconvBytes(wp6("a" + bytes({0xD3, 0, 0, 0}) + "b"));
    EXPECT_EQ(r.output, doc({"\\+", F10("ab")}));
}

}  // namespace
