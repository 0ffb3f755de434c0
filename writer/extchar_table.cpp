// The map of the IBM PC character set (code page 437) to Quazel font slots.
// ⌐ (0xA9), ½ (0xAB), ¼ (0xAC), ¡ (0xAD), the bullet ∙ (0xF9) and the square
// ■ (0xFE) take slot characters that stand for them (MATHII "!", MATHI "H"
// and "F", FOREIGN "!", MATHI "Q" and "P") instead of a blank, which would
// lose them; only 0x9E (Pts) and 0xFF (a no-break space) stay blanks.

#include "writer/writer.h"

namespace qz {

namespace {

using E = extendedPCcharacter;

constexpr std::array<E, 256> extendedPCchars = {{
    /* 00 */ {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {MATHI, 'Q'},
    /* 08 */ {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '},
    /* 10 */ {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {SYMBOL, 'P'}, {SYMBOL, 'S'}, {STANDARD, ' '}, {STANDARD, ' '},
    /* 18 */ {LINEDRAW, 'I'}, {LINEDRAW, '<'}, {LINEDRAW, 'L'}, {LINEDRAW, 'J'}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '}, {STANDARD, ' '},
    /* 20 */ {STANDARD, ' '}, {STANDARD, '!'}, {STANDARD, '"'}, {STANDARD, '#'}, {STANDARD, '$'}, {STANDARD, '%'}, {STANDARD, '&'}, {STANDARD, '\''},
    /* 28 */ {STANDARD, '('}, {STANDARD, ')'}, {STANDARD, '*'}, {STANDARD, '+'}, {STANDARD, ','}, {STANDARD, '-'}, {STANDARD, '.'}, {STANDARD, '/'},
    /* 30 */ {STANDARD, '0'}, {STANDARD, '1'}, {STANDARD, '2'}, {STANDARD, '3'}, {STANDARD, '4'}, {STANDARD, '5'}, {STANDARD, '6'}, {STANDARD, '7'},
    /* 38 */ {STANDARD, '8'}, {STANDARD, '9'}, {STANDARD, ':'}, {STANDARD, ';'}, {STANDARD, '<'}, {STANDARD, '='}, {STANDARD, '>'}, {STANDARD, '?'},
    /* 40 */ {STANDARD, '@'}, {STANDARD, 'A'}, {STANDARD, 'B'}, {STANDARD, 'C'}, {STANDARD, 'D'}, {STANDARD, 'E'}, {STANDARD, 'F'}, {STANDARD, 'G'},
    /* 48 */ {STANDARD, 'H'}, {STANDARD, 'I'}, {STANDARD, 'J'}, {STANDARD, 'K'}, {STANDARD, 'L'}, {STANDARD, 'M'}, {STANDARD, 'N'}, {STANDARD, 'O'},
    /* 50 */ {STANDARD, 'P'}, {STANDARD, 'Q'}, {STANDARD, 'R'}, {STANDARD, 'S'}, {STANDARD, 'T'}, {STANDARD, 'U'}, {STANDARD, 'V'}, {STANDARD, 'W'},
    /* 58 */ {STANDARD, 'X'}, {STANDARD, 'Y'}, {STANDARD, 'Z'}, {STANDARD, '['}, {STANDARD, '\\'}, {STANDARD, ']'}, {STANDARD, '^'}, {STANDARD, '_'},
    /* 60 */ {STANDARD, '`'}, {STANDARD, 'a'}, {STANDARD, 'b'}, {STANDARD, 'c'}, {STANDARD, 'd'}, {STANDARD, 'e'}, {STANDARD, 'f'}, {STANDARD, 'g'},
    /* 68 */ {STANDARD, 'h'}, {STANDARD, 'i'}, {STANDARD, 'j'}, {STANDARD, 'k'}, {STANDARD, 'l'}, {STANDARD, 'm'}, {STANDARD, 'n'}, {STANDARD, 'o'},
    /* 70 */ {STANDARD, 'p'}, {STANDARD, 'q'}, {STANDARD, 'r'}, {STANDARD, 's'}, {STANDARD, 't'}, {STANDARD, 'u'}, {STANDARD, 'v'}, {STANDARD, 'w'},
    /* 78 */ {STANDARD, 'x'}, {STANDARD, 'y'}, {STANDARD, 'z'}, {STANDARD, '{'}, {STANDARD, '|'}, {STANDARD, '}'}, {STANDARD, '~'}, {STANDARD, ' '},
    /* 80 */ {FOREIGN, 'C'}, {FOREIGN, 't'}, {FOREIGN, 'w'}, {FOREIGN, 'd'}, {FOREIGN, 'a'}, {FOREIGN, 'f'}, {FOREIGN, '2'}, {FOREIGN, 'c'},
    /* 88 */ {FOREIGN, 'e'}, {FOREIGN, 'q'}, {FOREIGN, 'r'}, {FOREIGN, 'g'}, {FOREIGN, 'j'}, {FOREIGN, 'k'}, {FOREIGN, 'A'}, {FOREIGN, '@'},
    /* 90 */ {FOREIGN, 'W'}, {FOREIGN, '4'}, {FOREIGN, '$'}, {FOREIGN, '['}, {FOREIGN, 'o'}, {FOREIGN, ']'}, {FOREIGN, 'u'}, {FOREIGN, 'i'},
    /* 98 */ {FOREIGN, '.'}, {FOREIGN, 'o'}, {FOREIGN, 't'}, {SYMBOL, 'c'}, {SYMBOL, '$'}, {SYMBOL, 'Y'}, {SYMBOL, ' '}, {SYMBOL, 'f'},
    /* A0 */ {FOREIGN, 's'}, {FOREIGN, 'h'}, {FOREIGN, 'p'}, {FOREIGN, 'y'}, {FOREIGN, 'n'}, {FOREIGN, 'N'}, {UNDERLIN, 'a'}, {UNDERLIN, 'o'},
    /* A8 */ {FOREIGN, '?'}, {MATHII, '!'}, {MATHI, '3'}, {MATHI, 'H'}, {MATHI, 'F'}, {FOREIGN, '!'}, {MATHI, ','}, {MATHI, '.'},
    /* B0 */ {LINEDRAW, '7'}, {LINEDRAW, '6'}, {LINEDRAW, '5'}, {LINEDRAW, '1'}, {LINEDRAW, 'l'}, {LINEDRAW, 'H'}, {LINEDRAW, 'h'}, {LINEDRAW, 'y'},
    /* B8 */ {LINEDRAW, 'Y'}, {LINEDRAW, 'D'}, {LINEDRAW, '@'}, {LINEDRAW, 'E'}, {LINEDRAW, 'C'}, {LINEDRAW, 'n'}, {LINEDRAW, 'N'}, {LINEDRAW, 'o'},
    /* C0 */ {LINEDRAW, 'm'}, {LINEDRAW, ','}, {LINEDRAW, 'i'}, {LINEDRAW, 'j'}, {LINEDRAW, '-'}, {LINEDRAW, 'k'}, {LINEDRAW, 'F'}, {LINEDRAW, 'f'},
    /* C8 */ {LINEDRAW, 'Z'}, {LINEDRAW, 'Q'}, {LINEDRAW, 'X'}, {LINEDRAW, 'W'}, {LINEDRAW, 'A'}, {LINEDRAW, '+'}, {LINEDRAW, 'S'}, {LINEDRAW, 'B'},
    /* D0 */ {LINEDRAW, 'b'}, {LINEDRAW, 'T'}, {LINEDRAW, 't'}, {LINEDRAW, 'v'}, {LINEDRAW, 'V'}, {LINEDRAW, 'R'}, {LINEDRAW, 'r'}, {LINEDRAW, 'g'},
    /* D8 */ {LINEDRAW, 'G'}, {LINEDRAW, '.'}, {LINEDRAW, 'u'}, {LINEDRAW, '4'}, {LINEDRAW, '0'}, {LINEDRAW, '3'}, {LINEDRAW, '#'}, {LINEDRAW, ')'},
    /* E0 */ {GREEK, 'a'}, {GREEK, 'b'}, {GREEK, 'G'}, {GREEK, 'p'}, {GREEK, 'S'}, {GREEK, 's'}, {GREEK, 'm'}, {GREEK, 't'},
    /* E8 */ {GREEK, 'F'}, {GREEK, 'q'}, {GREEK, 'W'}, {GREEK, 'd'}, {MATHI, '8'}, {GREEK, 'f'}, {MATHI, 'e'}, {MATHI, 'n'},
    /* F0 */ {MATHI, '_'}, {MATHI, '+'}, {MATHI, '>'}, {MATHI, '<'}, {MATHII, 'i'}, {MATHII, 'j'}, {MATHI, ':'}, {MATHI, '~'},
    /* F8 */ {SYMBOL, '.'}, {MATHI, 'Q'}, {MATHI, 'Q'}, {MATHII, 'e'}, {GREEK, 'h'}, {SMALL, '2'}, {MATHI, 'P'}, {SYMBOL, ' '},
}};

// Ties the table to the 256 values a uint8_t can take, which the unchecked index below relies on.
// The size comes from the declared type, not from the number of cells written, so that number has
// to be kept when editing: with one cell left out, those after it would move down one code and the
// last would be filled with font 0, which is no slot, and character 0.
static_assert(extendedPCchars.size() == 256);

}  // namespace

// No bounds check is needed, as a uint8_t can't pass 255. A plain char converts correctly even
// where char is signed: the byte 0x9B is then -101, which wraps to 155, the same cell. A wider
// integer wraps as well, so 256 would read cell 0. The reference points into a constant table that
// lasts as long as the program, so callers may keep it. The record has the form placeInFont takes:
// 0xE1 gives GREEK 'b', placed between a push and a pop of that font.
const extendedPCcharacter& extendedPCchar(uint8_t code) { return extendedPCchars[code]; }

}  // namespace qz
