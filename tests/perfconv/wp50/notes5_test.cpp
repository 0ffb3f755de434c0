// WordPerfect 5.0 notes: reference marks, note-start lines and identifiers,
// the empty line the note options ask for, and where a note's text ends.

#include <gtest/gtest.h>

#include "tests/perfconv/wp50/codes5_fixture.h"

namespace qztest {
namespace {

std::string twoNotesExpected()
{
    return perfHeader + noteLines('!', "Hi") + noteLines('"', "Yo") + separatorLines() +
           crlfLines({"\\+" + blanks(14) + "\\F! \\F\"", fills(10) + "Text\\ x", "\\="});
}

TEST(WP5Note, FirstAndSecondNotesTakeTheirIdentifiers)
{
    Conversion c = perfconvBytes(wp5("Text" + note("Hi") + "x" + note("Yo")));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, twoNotesExpected());
}

// A number set in the document leaves the identifiers counting on, so that
// no two notes share one.
TEST(WP5Note, NoteNumberCodeIsSkippedAndIdentifiersGoOn)
{
    std::string setNumber = varCode(0xD3, 0, bytes({0x00, 0x05}));
    Conversion c = perfconvBytes(wp5("Text" + note("Hi") + "x" + setNumber + note("Yo")));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, twoNotesExpected());
}

TEST(WP5Note, NoteMarkCodeInsideTheTextRepeatsTheIdentifier)
{
    Conversion c = perfconvBytes(wp5(note("a\x8D" "b")));
    EXPECT_EQ(c.status, 0);
    std::string notePart = crlfLines({"\\N!", "\\+", fills(10) + "\\,", "\\+" + blanks(10) + "\\F! \\F!",
                                      fills(11) + "a\\ b", "\\="});
    EXPECT_EQ(c.output,
              perfHeader + notePart + separatorLines() + crlfLines({"\\+" + blanks(10) + "\\F!", "", "\\="}));
}

struct OptionCase5 {
    const char* name;
    int F, I, space;
    int aboveEmpty, belowEmpty;  // rows around the empty line that opens the note
    int aboveText, belowText;    // rows around the note's first text line
};

void PrintTo(const OptionCase5& k, std::ostream* os) { *os << k.name; }

class WP5NoteOptions : public ::testing::TestWithParam<OptionCase5> {};

std::string rows(std::string_view prefix, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += crlfLines({prefix});
    return out;
}

TEST_P(WP5NoteOptions, SpaceAndSpacingGiveTheNoteItsRows)
{
    const OptionCase5& k = GetParam();
    Conversion c = perfconvBytes(wp5(noteOptions(k.F, k.I, k.space) + note("Hi")));
    EXPECT_EQ(c.status, 0);
    std::string notePart = crlfLines({"\\N!"}) + rows("\\+", k.aboveEmpty) + crlfLines({fills(10) + "\\,"}) +
                           rows("\\-", k.belowEmpty) + rows("\\+", k.aboveText - 1) +
                           crlfLines({"\\+" + blanks(10) + "\\F!", fills(11) + "Hi"}) + rows("\\-", k.belowText) +
                           crlfLines({"\\="});
    EXPECT_EQ(c.output,
              perfHeader + notePart + separatorLines() + crlfLines({"\\+" + blanks(10) + "\\F!", "", "\\="}));
}

INSTANTIATE_TEST_SUITE_P(
    NoteSpace, WP5NoteOptions,
    ::testing::Values(
        // 600 units, half an inch: 3.125 lines.
        OptionCase5{"HalfAnInchIsThreeAboveThreeBelow", 0, 1, 600, 3, 3, 1, 0},
        // 400 units: 2.083 lines.
        OptionCase5{"FourHundredUnitsIsTwoAboveTwoBelow", 0, 1, 400, 2, 2, 1, 0},
        // 0x7FFF units would be 170 lines; five rows is the most on each side.
        OptionCase5{"LargestSpaceStaysWithinFiveRows", 0, 1, 0x7FFF, 5, 5, 1, 0},
        OptionCase5{"NegativeSpaceAddsNoRows", 0, 1, 0x8000, 1, 0, 1, 0},
        // The fraction byte is unsigned: 0xC0 0x01 is 1.75 lines, one row
        // below and one more above for the pending note line. The empty
        // line holds no text and gets the rows of the space alone.
        OptionCase5{"FractionIsUnsigned", 0xC0, 1, 0, 1, 0, 2, 1},
        OptionCase5{"QuarterFractionAddsOneRowBelow", 0x40, 1, 0, 1, 0, 1, 1},
        // Triple spacing (3 above, 2 below) does not widen the empty line
        // that 400 units give (2 above, 2 below).
        OptionCase5{"SpacingLeavesTheEmptyLineToTheSpace", 0, 3, 400, 2, 2, 3, 2}),
    [](const ::testing::TestParamInfo<OptionCase5>& info) { return std::string(info.param.name); });

// The space between notes holds for every note after the options.
TEST(WP5Note, NoteSpaceOpensEveryFollowingNote)
{
    Conversion c = perfconvBytes(wp5(noteOptions(0, 1, 600) + note("Hi") + note("Yo")));
    EXPECT_EQ(c.status, 0);
    auto spacedNote = [](char id, std::string_view text) {
        return crlfLines({std::string("\\N") + id}) + rows("\\+", 3) + crlfLines({fills(10) + "\\,"}) +
               rows("\\-", 3) + crlfLines({"\\+" + blanks(10) + "\\F" + id, fills(11) + std::string(text), "\\="});
    };
    EXPECT_EQ(c.output, perfHeader + spacedNote('!', "Hi") + spacedNote('"', "Yo") + separatorLines() +
                            crlfLines({"\\+" + blanks(10) + "\\F!\\F\"", "", "\\="}));
}

// A centred text inside the note swallows the byte that would end the
// note's text; the note still ends with its code.
TEST(WP5Note, TextEndsAtTheCodesLengthWhenItsEndingByteIsSwallowed)
{
    std::string centred = bytes({0xC1, 0xE0, 0, 0, 0, 0, 40, 0, 0xC1});
    std::string boldEndingCentre = bytes({0xC3, 0x0C, 0xC3, 'a', 0x83, 0xC4, 0x0C, 0xC4});
    Conversion c = perfconvBytes(wp5(note(centred + boldEndingCentre) + "z"));
    EXPECT_EQ(c.status, 0);
    std::string notePart = crlfLines({"\\N!", "\\+", fills(10) + "\\,", "\\+" + blanks(10) + "\\F!",
                                      fills(40) + "\\4a\\1", "\\="});
    // The centring column stays the left margin until a return, so the
    // separator line starts there too.
    std::string separator = crlfLines({"\\S", "\\+", fills(40) + "\\8" + std::string(20, '-') + "\\1\\,", "\\+",
                                       fills(10) + "\\,", "\\="});
    EXPECT_EQ(c.output, perfHeader + notePart + separator +
                            crlfLines({"\\+" + blanks(10) + "\\F!", fills(40) + "z", "\\="}));
    EXPECT_EQ(c.err.find("complaint"), std::string::npos) << c.err;
}

// 26 bytes of text make the code's length 33, whose low byte is '!': a '!'
// in the text does not end it, the whole text is kept and the code ends at
// its stored length.
TEST(WP5Note, TextByteEqualToTheLengthsLowByteDoesNotEndTheNote)
{
    std::string text = "Wait! All of this is kept.";
    std::string code = note(text);
    ASSERT_EQ(code[2], '!');
    Conversion c = perfconvBytes(wp5("Main" + code + " after."));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + noteLines('!', text) + separatorLines() +
                            crlfLines({"\\+" + blanks(14) + "\\F!", fills(10) + "Main\\  after.", "\\="}));
    EXPECT_EQ(c.err.find("complaint"), std::string::npos) << c.err;
}

// A note whose text holds no 0x8D: its head is searched for one only up to
// the code's end, so the note is empty and the text after it stays.
TEST(WP5Note, NoteWithoutItsMarkCodeIsEmptyAndTheTextAfterItStays)
{
    Conversion c = perfconvBytes(wp5("a" + varCode(0xD6, 0, bytes({0x01, 0x00, 'H', 'i'})) + "z"));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\N!", "\\+", fills(10) + "\\,", "\\+" + blanks(10) + "\\F!", "", "\\="}) +
                            separatorLines() + crlfLines({"\\+" + blanks(11) + "\\F!", fills(10) + "a\\ z", "\\="}));
}

// A note in a header's text leaves its mark in the header, and the header's
// text goes on after it.
TEST(WP5Note, NoteInAHeaderMarksTheHeaderAndReturnsToIt)
{
    Conversion c = perfconvBytes(wp5(hdFt(0, 1, "A" + note("n") + "B")));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\HD", "\\+" + blanks(11) + "\\F!", fills(10) + "A\\ B", "\\="}) +
                            noteLines('!', "n") + separatorLines() + crlfLines({"\\="}));
}

TEST(WP5Note, NotesNestedInNotesStopAtTheBound)
{
    std::string area;
    for (int i = 0; i < 5000; ++i)
        area += bytes({0xD6, 0x00, 0xFF, 0x7F, 0x8D});
    Conversion c = perfconvBytes(wp5(area));
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.err.find("codes nested too deeply"), std::string::npos);
}

}  // namespace
}  // namespace qztest
