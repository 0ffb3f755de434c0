// Notes of a 4.2 document: reference marks, note-start lines, note options
// and the separator section.

#include <gtest/gtest.h>

#include "perfconv/merge.h"
#include "tests/perfconv/wp42/rig4.h"

using qztest::bytes;
using qztest::complaint;
using qztest::crlfLines;
using qztest::fills;
using qztest::perfconvBytes;
using qztest::perfHeader;
using qztest::Rig4;

namespace {

// A numbered note (style 0x02) with its text.
std::string note(const std::string& text) { return bytes({0xE2, 0x02, 0x11, 0x8D}) + text + bytes({0xE2}); }

// The note options code with spacing byte b and separator byte s.
std::string noteOptions(int b, int sep)
{
    // The code is 82 bytes long. Counting the opening 0xE3 as 0, b stands at offset 76 and sep at
    // 78; the 0x01 bytes only keep them in place.
    return bytes({0xE3}) + std::string(75, '\x01') + bytes({b, 0x01, sep, 0x01, 0x01, 0xE3});
}

// n must not be negative: the cast would turn it into a huge length.
std::string dashes(int n) { return std::string(static_cast<size_t>(n), '-'); }

// The separator section with a line of n dashes.
std::string separator(int n)
{
    // The \8 and \1 around the dashes stay even when n is 0, so a section with an empty separator
    // line still differs from one without a line.
    return crlfLines({"\\S", "\\+", fills(10) + "\\8" + dashes(n) + "\\1\\,", "\\+", fills(10) + "\\,", "\\="});
}

// The note and the separator section come out before the main text, although the text was read
// first. The mark stands in the raised row at column 14, just behind the four letters that start
// at 10.
TEST(Wp42Notes, TextWithANoteConvertsWhole)
{
    auto c = perfconvBytes("Text" + note("Hi"));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader +
                            crlfLines({"\\N!", "\\+", fills(10) + "\\F!.Hi\\,", "\\+", fills(10) + "\\,", "\\="}) +
                            separator(20) + crlfLines({"\\+              \\F!", fills(10) + "Text", "\\="}));
}

TEST(Wp42Notes, TheMainTextGoesOnAfterTheMark)
{
    Rig4 rig;
    rig.feed("Text" + note("Hi") + "more");
    EXPECT_EQ(rig.base().line, fills(10) + "Text\\ more");
    // The mark takes one column, which the base row fills with a backslash and blank: 10 + 4 + 1 +
    // 4 = 19.
    EXPECT_EQ(rig.base().pos, 19);
    EXPECT_EQ(rig.s.w.currentGroup(), qz::MAIN);
}

TEST(Wp42Notes, EachNoteTakesTheNextIdentifier)
{
    Rig4 rig;
    rig.feed("a" + note("x") + "b" + note("y"));
    // Row 5 is the base row, so row 4 is the first raised one. a and b take columns 10 and 12
    // below, which leaves 11 and 13 for the marks.
    EXPECT_EQ(rig.s.w.groupOf(qz::MAIN).Rows[4].line, "           \\F! \\F\"");
    std::string notes = rig.written(qz::NOTE);
    EXPECT_NE(notes.find(crlfLines({"\\N!"})), std::string::npos);
    EXPECT_NE(notes.find(crlfLines({"\\N\""}) + "\\+\r\n" + fills(10) + "\\F\".y\\,"), std::string::npos);
}

// The first note ends without undoing its half line up. If that state carried over, Hi would land
// in the raised row of the second note instead of behind its mark.
TEST(Wp42Notes, ANoteStartsOnTheBaseRowAfterANoteThatEndedRaised)
{
    Rig4 rig;
    rig.feed(bytes({0xE2, 0x02, 0x11, 0x8D, 0xBE, 'a', 0xE2}) + note("Hi"));
    EXPECT_EQ(rig.written(qz::NOTE),
              crlfLines({"\\N!", "\\+          a", fills(10) + "\\F!.\\ \\,", "\\+", fills(10) + "\\,", "\\=",
                         "\\N\"", "\\+", fills(10) + "\\F\".Hi\\,", "\\+", fills(10) + "\\,", "\\="}));
}

// This note head has no number byte between the style and 0x8D. The tab leads from 10 to 15, where
// the mark is raised, and the base row holds a blank beneath it.
TEST(Wp42Notes, AnUnnumberedStyleRaisesTheMarkAfterATab)
{
    Rig4 rig;
    rig.feed(bytes({0xE2, 0x01, 0x8D}) + "Hi" + bytes({0xE2}));
    EXPECT_EQ(rig.written(qz::NOTE), crlfLines({"\\N!", "\\+               \\F!", fills(15) + " Hi\\,", "\\+",
                                                     fills(10) + "\\,", "\\="}));
}

// As b, the values 0, 3 and 5 give no, one and two empty lines after the note, and 0xFB gives
// none. As sep, 0x20 draws 20 dashes, 0x40 as many as the right margin, here 74, and 0x9F none.
struct OptionCase {
    const char* title;
    int b, sep;
    std::string notes;  // the note group's stream, separator included
    std::string complaints;
};

class Wp42NoteOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(Wp42NoteOptions, SetSpacingAndSeparator)
{
    const OptionCase& c = GetParam();
    Rig4 rig;
    rig.feed(noteOptions(c.b, c.sep) + note("Hi"));
    perfconv::flushAllGroups(rig.s);
    EXPECT_EQ(rig.written(qz::NOTE), c.notes) << c.title;
    EXPECT_EQ(rig.complaints(), c.complaints) << c.title;
}

// Fits only the first note of a document, whose identifier is the exclamation mark.
const std::string hiLine = fills(10) + "\\F!.Hi\\,";
const std::string emptyLine = fills(10) + "\\,";

INSTANTIATE_TEST_SUITE_P(
    Codes, Wp42NoteOptions,
    ::testing::Values(
        OptionCase{"no empty line", 0x00, 0x20, crlfLines({"\\N!", "\\+", hiLine, "\\="}) + separator(20), ""},
        OptionCase{"one empty line", 0x03, 0x20,
                   crlfLines({"\\N!", "\\+", hiLine, "\\+", emptyLine, "\\="}) + separator(20), ""},
        OptionCase{"two empty lines", 0x05, 0x20,
                   crlfLines({"\\N!", "\\+", hiLine, "\\+", emptyLine, "\\+", emptyLine, "\\="}) + separator(20), ""},
        OptionCase{"a negative spacing writes none", 0xFB, 0x20,
                   crlfLines({"\\N!", "\\+", hiLine, "\\="}) + separator(20), ""},
        OptionCase{"separator as long as the right margin", 0x00, 0x40,
                   crlfLines({"\\N!", "\\+", hiLine, "\\="}) + separator(74), ""},
        OptionCase{"no separator line", 0x00, 0x9F, crlfLines({"\\N!", "\\+", hiLine, "\\="}) + separator(0), ""},
        OptionCase{"the 0x60 kind closes the section without a line", 0x00, 0x60,
                   crlfLines({"\\N!", "\\+", hiLine, "\\=", "\\S", "\\="}),
                   "\nPERFCONV complaint: somebody stepped on the note separator."}));

TEST(Wp42NoteOptions, ANegativeRightMarginGivesAnEmptySeparatorLine)
{
    Rig4 rig;
    rig.feed(bytes({0xC0, 0x00, 0x00, 0x0A, 0x80, 0xC0}) + noteOptions(0x00, 0x40) + note("Hi"));
    perfconv::flushAllGroups(rig.s);
    EXPECT_EQ(rig.s.w.margins().rMargin, -128);
    EXPECT_EQ(rig.written(qz::NOTE), crlfLines({"\\N!", "\\+", hiLine, "\\="}) + separator(0));
    EXPECT_EQ(rig.complaints(), "");
}

TEST(Wp42Notes, ADocumentWithoutNotesHasNoSeparator)
{
    auto c = perfconvBytes("Hi");
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(10) + "Hi", "\\="}));
}

// The identifiers are "!" to 0xFF without the backslash: 222 of them.
TEST(Wp42Notes, IdentifiersStartAgainAfterThe222ndNote)
{
    Rig4 rig;
    std::string doc;
    // One note more than there are identifiers, so the last has to reuse the first one.
    for (int i = 0; i < 223; ++i)
        doc += note("");
    rig.feed(doc);
    std::string notes = rig.written(qz::NOTE);
    EXPECT_NE(notes.find("\\N\xFF\r\n"), std::string::npos);
    // The zero byte is appended as a character because a string literal would end at it. Finding
    // none shows that the identifier does not run from 0xFF on to 0x00.
    EXPECT_EQ(notes.find(std::string("\\N") + '\0'), std::string::npos);
    EXPECT_EQ(notes.find("\\N\\\r\n"), std::string::npos);
    // The brackets are the neighbours of the backslash on either side, so both must appear while
    // the backslash itself is skipped.
    EXPECT_NE(notes.find("\\N[\r\n\\+"), std::string::npos);
    EXPECT_NE(notes.find("\\N]\r\n\\+"), std::string::npos);
    // The last note start is again the exclamation mark, and the next check shows that it is a
    // second one and not the first.
    EXPECT_EQ(notes.rfind("\\N!\r\n"), notes.rfind("\\N"));
    EXPECT_NE(notes.find("\\N!\r\n"), notes.rfind("\\N!\r\n"));
    // Each empty note takes two lines, its own and the empty one after it, so the 223rd note
    // begins at row 222 * 2 + 1 = 445.
    EXPECT_EQ(rig.complaints(), complaint("more than 222 notes: note identifiers repeat", 222 * 2 + 1));
}

// The input stops before the 0x8D that would close the head, yet the note has been started and the
// run ends normally.
TEST(Wp42Notes, TheEndOfTheInputInsideTheNoteHeadEndsTheRun)
{
    auto c = perfconvBytes(bytes({'a', 0xE2, 0x02, 0x11}));
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.output.find("\\N!"), std::string::npos);
}

}  // namespace
