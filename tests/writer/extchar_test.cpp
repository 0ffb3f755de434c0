// The PC character map and the operations that write its characters.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

using namespace qz;
using qztest::Program;
using qztest::WriterRig;

// Checks the PC character map as a table of code, expected font and expected character, then
// writes one mapped character through a Writer. Each table entry becomes a test of its own, so a
// wrong slot is reported by its code without hiding the others. The last test joins the two
// halves: the map's result goes straight into the writer, and the row's bytes, column and line
// state are read back.
struct TableCase {
    // Kept as an int because a failed check streams it with std::hex; a uint8_t would be printed
    // as a character instead of a number. The cast back to a byte happens at the call.
    int code;
    QZfont font;
    char ch;
};

class PCTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(PCTable, MapsTheCodeToItsSlot)
{
    const TableCase& c = GetParam();
    EXPECT_EQ(extendedPCchar(static_cast<uint8_t>(c.code)).font, c.font) << std::hex << c.code;
    EXPECT_EQ(extendedPCchar(static_cast<uint8_t>(c.code)).ch, c.ch) << std::hex << c.code;
}

// One or two entries from every run of the table.
INSTANTIATE_TEST_SUITE_P(
    Runs, PCTable,
    ::testing::Values(TableCase{0x00, STANDARD, ' '}, TableCase{0x07, MATHI, 'Q'}, TableCase{0x14, SYMBOL, 'P'},
                      TableCase{0x15, SYMBOL, 'S'}, TableCase{0x18, LINEDRAW, 'I'}, TableCase{0x1B, LINEDRAW, 'J'},
                      TableCase{0x1F, STANDARD, ' '}, TableCase{0x41, STANDARD, 'A'}, TableCase{0x5C, STANDARD, '\\'},
                      TableCase{0x7E, STANDARD, '~'}, TableCase{0x7F, STANDARD, ' '}, TableCase{0x80, FOREIGN, 'C'},
                      TableCase{0x9A, FOREIGN, 't'}, TableCase{0x9B, SYMBOL, 'c'}, TableCase{0x9E, SYMBOL, ' '},
                      TableCase{0x9F, SYMBOL, 'f'}, TableCase{0xA5, FOREIGN, 'N'}, TableCase{0xA6, UNDERLIN, 'a'},
                      TableCase{0xA7, UNDERLIN, 'o'}, TableCase{0xA8, FOREIGN, '?'}, TableCase{0xA9, MATHII, '!'},
                      TableCase{0xAA, MATHI, '3'}, TableCase{0xAB, MATHI, 'H'}, TableCase{0xAC, MATHI, 'F'},
                      TableCase{0xAD, FOREIGN, '!'},
                      TableCase{0xAF, MATHI, '.'}, TableCase{0xB0, LINEDRAW, '7'}, TableCase{0xB3, LINEDRAW, '1'},
                      TableCase{0xC4, LINEDRAW, '-'}, TableCase{0xDF, LINEDRAW, ')'}, TableCase{0xE0, GREEK, 'a'},
                      TableCase{0xEB, GREEK, 'd'}, TableCase{0xEC, MATHI, '8'}, TableCase{0xED, GREEK, 'f'},
                      TableCase{0xF1, MATHI, '+'}, TableCase{0xF3, MATHI, '<'}, TableCase{0xF4, MATHII, 'i'},
                      TableCase{0xF7, MATHI, '~'}, TableCase{0xF8, SYMBOL, '.'}, TableCase{0xF9, MATHI, 'Q'},
                      TableCase{0xFA, MATHI, 'Q'}, TableCase{0xFB, MATHII, 'e'}, TableCase{0xFC, GREEK, 'h'},
                      TableCase{0xFD, SMALL, '2'}, TableCase{0xFE, MATHI, 'P'}, TableCase{0xFF, SYMBOL, ' '}));

TEST(ExtendedChar, UnpaddedCharacterStartsTheLine)
{
    WriterRig rig(Program::starconv);
    // The empty escape adds no bytes but counts three columns, so the line text and the column can
    // be checked apart.
    rig.w.placeEscape("", 3);  // columns already reached by text
    rig.w.placeInFontUnpadded(extendedPCchar(0xB3));
    // Code 0xB3 maps to LINEDRAW '1': the row gets the switch \8, the character 1 and the switch
    // back \1. Those five bytes take one column, so pos goes from 3 to 4. No padding stands before
    // them, although three columns had been counted.
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().line, "\\81\\1");
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).base().pos, 4);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).NewLine, 0);  // the line is started, so it is written
}
