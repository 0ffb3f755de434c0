// Headers and footers of a 4.2 document: which definitions are written,
// their selectors, their text, and codes too short or running on.

#include <gtest/gtest.h>

#include "tests/perfconv/wp42/rig4.h"

using qztest::bytes;
using qztest::complaint;
using qztest::crlfLines;
using qztest::fills;
using qztest::perfconvBytes;
using qztest::perfHeader;
using qztest::Rig4;

namespace {

// Built with bytes() because a std::string made from a plain literal would stop at the first 0x00.
// These six bytes stand between the opening 0xD1 and the text.
const std::string leading = bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00});

// A header/footer code with type byte t and the given text.
std::string hoofer(int t, const std::string& text) { return bytes({0xD1}) + leading + text + bytes({0xFF, t, 0xD1}); }

// After n breaks the next code stands on page n + 1.
std::string pageBreaks(int n)
{
    std::string b;
    for (int i = 0; i < n; ++i)
        b += bytes({0xDC, 0x00, 0xDC, 0x8C});
    return b;
}

TEST(Wp42Headers, AFirstPageHeaderConvertsWhole)
{
    auto c = perfconvBytes(hoofer(0x04, "Hi"));
    EXPECT_EQ(c.status, 0);
    // The header section comes first with its own \=; the main text has no rows, which leaves just
    // its closing \=.
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\HD", "\\+", fills(10) + "Hi", "\\="}) + crlfLines({"\\="}));
}

struct HooferCase {
    const char* title;
    int pageBreaks;  // before the code
    int type;
    std::string head;  // the header group's stream
    int headerSet, footerSet;
};

class Wp42Hoofers : public ::testing::TestWithParam<HooferCase> {};

TEST_P(Wp42Hoofers, WriteTheirLineAndText)
{
    const HooferCase& c = GetParam();
    Rig4 rig;
    rig.feed(pageBreaks(c.pageBreaks) + hoofer(c.type, "Hi"));
    EXPECT_EQ(rig.written(qz::HEAD), c.head) << c.title;
    EXPECT_EQ(rig.s.t4.headerSet, c.headerSet) << c.title;
    EXPECT_EQ(rig.s.t4.footerSet, c.footerSet) << c.title;
    EXPECT_EQ(rig.s.w.currentGroup(), qz::MAIN) << c.title;
}

const std::string hiRows = crlfLines({"\\+", fills(10) + "Hi", "\\="});

// In these types 0x02 marks a footer and 0x01 a second definition, which is dropped without
// setting a flag. On page 1 the selector is D for 0x04 and 0x08, and E for 0x10 and for 0x0C (0x0E
// less the footer bit); pages 3 and 9 give their digit instead. Types 0x00 and 0x02 write an empty
// row, which switches the header or footer off. On pages 10 and 12 nothing is written, but the
// flag is still set.
INSTANTIATE_TEST_SUITE_P(
    Selectors, Wp42Hoofers,
    ::testing::Values(HooferCase{"header, first-page kind 4", 0, 0x04, crlfLines({"\\HD"}) + hiRows, 1, 0},
                      HooferCase{"header, first-page kind 8", 0, 0x08, crlfLines({"\\HD"}) + hiRows, 1, 0},
                      HooferCase{"header, other kind", 0, 0x10, crlfLines({"\\HE"}) + hiRows, 1, 0},
                      HooferCase{"footer of kind 12", 0, 0x0E, crlfLines({"\\FE"}) + hiRows, 0, 1},
                      HooferCase{"header on page 3", 2, 0x04, crlfLines({"\\H3"}) + hiRows, 1, 0},
                      HooferCase{"header on page 9", 8, 0x1C, crlfLines({"\\H9"}) + hiRows, 1, 0},
                      HooferCase{"header switched off on page 3", 2, 0x00, crlfLines({"\\H3", "\\+", "", "\\="}), 1,
                                 0},
                      HooferCase{"footer switched off on page 1", 0, 0x02, crlfLines({"\\FD", "\\+", "", "\\="}), 0,
                                 1},
                      HooferCase{"nothing on page 10, but it counts", 9, 0x04, "", 1, 0},
                      HooferCase{"nothing on page 12, but it counts", 11, 0x00, "", 1, 0},
                      HooferCase{"a second definition of its kind is dropped", 0, 0x05, "", 0, 0},
                      HooferCase{"a second footer definition is dropped", 0, 0x07, "", 0, 0}));

TEST(Wp42Headers, OneHeaderAndOneFooterPerPage)
{
    Rig4 rig;
    // B is dropped because page 1 already has a header, while F is counted separately. The page
    // break allows a new header, so C is written for page 2.
    rig.feed(hoofer(0x04, "A") + hoofer(0x04, "B") + hoofer(0x06, "F") + pageBreaks(1) + hoofer(0x04, "C"));
    EXPECT_EQ(rig.written(qz::HEAD),
              crlfLines({"\\HD", "\\+", fills(10) + "A", "\\=", "\\FD", "\\+", fills(10) + "F", "\\=", "\\H2", "\\+",
                         fills(10) + "C", "\\="}));
}

TEST(Wp42Headers, ABackslashAloneStaysInItsOwnHeader)
{
    // The backslash takes no column but must still be written when its header ends; left pending,
    // it would turn up in the header of page 2.
    auto c = perfconvBytes(hoofer(0x04, "\\") + pageBreaks(1) + hoofer(0x04, "Hi"));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader +
                            crlfLines({"\\HD", "\\+", "\\\\", "\\=", "\\H2", "\\+", fills(10) + "Hi", "\\="}) +
                            crlfLines({"\\+", fills(10) + "\\/\f", "\\="}));
}

TEST(Wp42Headers, TheirLinesCountAsRows)
{
    Rig4 rig;
    rig.feed(hoofer(0x04, "a\nb\r") + bytes({0xB0}));
    // The row counter is shared: the hard and the soft return in the header move it from 1 to 3
    // before the 0xB0 in the main text.
    EXPECT_EQ(rig.complaints(), complaint("unanticipated code: \xB0", 3));
}

TEST(Wp42Headers, TheMainTextLineGoesOnAcrossTheCode)
{
    Rig4 rig;
    rig.feed("ab" + hoofer(0x04, "Hi") + "cd");
    EXPECT_EQ(rig.base().line, fills(10) + "abcd");
    // The header code does not close the main row, which is still held in memory with cd joined to
    // ab.
    EXPECT_EQ(rig.written(qz::MAIN), "");
    EXPECT_EQ(rig.written(qz::HEAD), crlfLines({"\\HD"}) + hiRows);
}

struct ShapeCase {
    const char* title;
    std::string input;
    std::string head;
    std::string mainRow;
    std::string complaints;
};

class Wp42HooferShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Wp42HooferShapes, EndAtTheClosingByte)
{
    const ShapeCase& c = GetParam();
    Rig4 rig;
    rig.feed(c.input);
    EXPECT_EQ(rig.written(qz::HEAD), c.head) << c.title;
    EXPECT_EQ(rig.base().line, c.mainRow) << c.title;
    EXPECT_EQ(rig.complaints(), c.complaints) << c.title;
}

// The byte before the closing 0xD1 is the type, and the text may be read no further than that
// byte; without this bound the second 0xC4 could take 0x44, 0xD1 and the main text as its own. The
// shortest code has six bytes between the two 0xD1: the sixth, 0x06, is the type and makes a
// footer with no row. Five bytes draw the complaint. Input that ends inside the text gives neither
// a section nor a complaint.
INSTANTIATE_TEST_SUITE_P(
    Codes, Wp42HooferShapes,
    ::testing::Values(
        ShapeCase{"text without 0xFF ends before the type byte", bytes({0xD1}) + leading + "Hi" + bytes({0x44, 0xD1}) + "cd",
                  crlfLines({"\\HD"}) + hiRows, fills(10) + "cd", ""},
        ShapeCase{"a code in the text cannot run past the type byte",
                  bytes({0xD1}) + leading + bytes({0xC4, 0x20, 0x00, 0x20, 0xC4, 'R', 0x44, 0xD1}) + "main",
                  crlfLines({"\\HD", "\\+", fills(10) + std::string(22, ' ') + "R", "\\="}), fills(10) + "main", ""},
        ShapeCase{"the shortest code: a leading byte is the type byte", bytes({0xD1, 1, 2, 3, 4, 5, 0x06, 0xD1, 'x'}),
                  crlfLines({"\\FD", "\\="}), fills(10) + "x", ""},
        ShapeCase{"closing byte within the leading bytes", bytes({0xD1, 1, 2, 3, 4, 5, 0xD1, 'x'}), "",
                  fills(10) + "x", complaint("bad header/footer sequence")},
        ShapeCase{"closing byte right after the opening one", bytes({0xD1, 0xD1, 'x'}), "", fills(10) + "x",
                  complaint("bad header/footer sequence")},
        ShapeCase{"the input ends inside the leading bytes", bytes({0xD1, 1, 2, 3}), "", "",
                  complaint("bad header/footer sequence")},
        ShapeCase{"the input ends inside the text", bytes({0xD1}) + leading + "Hi there", "", "", ""}));

TEST(Wp42Headers, ANoteInAHeaderClosesBackToTheHeader)
{
    // The second 0xE2 closes the note and hands control back to the header, not to the main text,
    // so b lands beside a. The sections come out as header, note, \S and then main text.
    auto c = perfconvBytes(bytes({0xD1}) + leading + "a" + bytes({0xE2, 0x02, 0x11, 0x8D}) + "n" +
                           bytes({0xE2}) + "b" + bytes({0xFF, 0x04, 0xD1}));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output,
              perfHeader + crlfLines({"\\HD", "\\+           \\F!", fills(10) + "a\\ b", "\\="}) +
                  crlfLines({"\\N!", "\\+", fills(10) + "\\F!.n\\,", "\\+", fills(10) + "\\,", "\\="}) +
                  crlfLines({"\\S", "\\+", fills(10) + "\\8" + std::string(20, '-') + "\\1\\,", "\\+",
                             fills(10) + "\\,", "\\="}) +
                  crlfLines({"\\="}));
}

TEST(Wp42Headers, ANoteLeftOpenEndsWithTheHeaderText)
{
    Rig4 rig;
    // With no closing 0xE2, the end of the header text has to close the note first and then the
    // header, so that m reaches the main row.
    rig.feed(bytes({0xD1}) + leading + "a" + bytes({0xE2, 0x02, 0x11, 0x8D}) + "n" + bytes({0xFF, 0x04, 0xD1}) + "m");
    EXPECT_EQ(rig.written(qz::NOTE),
              crlfLines({"\\N!", "\\+", fills(10) + "\\F!.n\\,", "\\+", fills(10) + "\\,", "\\="}));
    EXPECT_EQ(rig.written(qz::HEAD), crlfLines({"\\HD", "\\+           \\F!", fills(10) + "a", "\\="}));
    EXPECT_EQ(rig.s.w.currentGroup(), qz::MAIN);
    EXPECT_EQ(rig.base().line, fills(10) + "m");
}

TEST(Wp42Reader, PositionPushBackAndLimitAgree)
{
    Rig4 rig;
    perfconv::Perfconv& s = rig.s;
    s.inFile.openMemory("abcdef");
    EXPECT_EQ(s.nextchar(), 'a');
    EXPECT_EQ(s.tell(), 1);
    s.pushBackChar('a');
    EXPECT_EQ(s.tell(), 0);
    EXPECT_EQ(s.nextchar(), 'a');
    s.pushBackChar('a');
    // The seek must drop the pushed-back a, or the next read would give it instead of the e at
    // position 4.
    s.seek(4);
    EXPECT_EQ(s.nextchar(), 'e');
    s.limitInput(5);
    // Position 5 is the limit, so the read gives 0 although f is still there; -1 then lifts the
    // limit and f can be read.
    EXPECT_EQ(s.nextchar(), 0);
    EXPECT_TRUE(s.atEnd());
    s.limitInput(-1);
    EXPECT_FALSE(s.atEnd());
    EXPECT_EQ(s.nextchar(), 'f');
    // Reading the last byte is not yet the end: atEnd turns true only once a read finds nothing.
    EXPECT_FALSE(s.atEnd());
    EXPECT_EQ(s.nextchar(), 0);
    EXPECT_TRUE(s.atEnd());
    // Seeking back clears the end state, so reading goes on from position 2.
    s.seek(2);
    EXPECT_FALSE(s.atEnd());
    EXPECT_EQ(s.nextchar(), 'c');
}

}  // namespace
