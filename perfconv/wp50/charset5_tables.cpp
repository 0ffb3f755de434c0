// The maps of the WordPerfect 5.0 character sets 0 to 8 to Quazel font
// slots, indexed by the character number. `no` is a character Quazel has no
// equivalent for: it comes out as a blank of the standard font.

#include "perfconv/wp50/charset5.h"

#include <algorithm>
#include <array>

namespace perfconv {

namespace {

using qz::FOREIGN;
using qz::GREEK;
using qz::LINEDRAW;
using qz::MATHI;
using qz::MATHII;
using qz::STANDARD;
using qz::SYMBOL;
using E = qz::extendedPCcharacter;

// One object does two jobs: it fills the gaps inside the tables, and ext5char hands out its
// address for numbers past a table's end. It has static storage, so that address stays valid for
// the whole run. Its font matters as well as its blank: placeExtendChar compares fonts, so a gap
// between two GREEK characters switches the output to STANDARD and the next Greek character
// switches it back. A true blank looks the same as a gap, which is why number 32 of set 0 is
// written as `no`.
constexpr E no{STANDARD, ' '};

// Counts the entries of a table that differ from `no`, for the static_asserts below. The size is a
// template parameter because the tables differ in length and so in type. It has to stay constexpr,
// along with all it calls, since the asserts run it while compiling; nothing here costs time when
// a document is converted. The count guards against an entry lost to `no` or filled by accident,
// but not against two mapped entries that have changed places.
template <size_t N>
constexpr size_t countMapped(const std::array<E, N>& t)
{
    // Either difference is enough: {STANDARD, '!'} counts because of its character, {MATHI, 'Q'}
    // because of its font, and a blank in a font other than STANDARD would count too. count_if
    // returns a signed number that is never negative, so the cast to size_t loses nothing.
    return static_cast<size_t>(std::count_if(t.begin(), t.end(), [](const E& e) { return e.font != no.font || e.ch != no.ch; }));
}

// Set 0, ASCII.
constexpr auto ext0endedPCchars = std::to_array<E>({
    /*   0 */ no, no, no, no, no, no, no, {MATHI, 'Q'},
    /*   8 */ no, no, no, no, no, no, no, no,
    /*  16 */ no, no, no, no, {SYMBOL, 'P'}, {SYMBOL, 'S'}, no, no,
    /*  24 */ {LINEDRAW, 'I'}, {LINEDRAW, '<'}, {LINEDRAW, 'L'}, {LINEDRAW, 'J'}, no, no, no, no,
    /*  32 */ no, {STANDARD, '!'}, {STANDARD, '"'}, {STANDARD, '#'}, {STANDARD, '$'}, {STANDARD, '%'}, {STANDARD, '&'}, {STANDARD, '\''},
    /*  40 */ {STANDARD, '('}, {STANDARD, ')'}, {STANDARD, '*'}, {STANDARD, '+'}, {STANDARD, ','}, {STANDARD, '-'}, {STANDARD, '.'}, {STANDARD, '/'},
    /*  48 */ {STANDARD, '0'}, {STANDARD, '1'}, {STANDARD, '2'}, {STANDARD, '3'}, {STANDARD, '4'}, {STANDARD, '5'}, {STANDARD, '6'}, {STANDARD, '7'},
    /*  56 */ {STANDARD, '8'}, {STANDARD, '9'}, {STANDARD, ':'}, {STANDARD, ';'}, {STANDARD, '<'}, {STANDARD, '='}, {STANDARD, '>'}, {STANDARD, '?'},
    /*  64 */ {STANDARD, '@'}, {STANDARD, 'A'}, {STANDARD, 'B'}, {STANDARD, 'C'}, {STANDARD, 'D'}, {STANDARD, 'E'}, {STANDARD, 'F'}, {STANDARD, 'G'},
    /*  72 */ {STANDARD, 'H'}, {STANDARD, 'I'}, {STANDARD, 'J'}, {STANDARD, 'K'}, {STANDARD, 'L'}, {STANDARD, 'M'}, {STANDARD, 'N'}, {STANDARD, 'O'},
    /*  80 */ {STANDARD, 'P'}, {STANDARD, 'Q'}, {STANDARD, 'R'}, {STANDARD, 'S'}, {STANDARD, 'T'}, {STANDARD, 'U'}, {STANDARD, 'V'}, {STANDARD, 'W'},
    /*  88 */ {STANDARD, 'X'}, {STANDARD, 'Y'}, {STANDARD, 'Z'}, {STANDARD, '['}, {STANDARD, '\\'}, {STANDARD, ']'}, {STANDARD, '^'}, {STANDARD, '_'},
    /*  96 */ {STANDARD, '`'}, {STANDARD, 'a'}, {STANDARD, 'b'}, {STANDARD, 'c'}, {STANDARD, 'd'}, {STANDARD, 'e'}, {STANDARD, 'f'}, {STANDARD, 'g'},
    /* 104 */ {STANDARD, 'h'}, {STANDARD, 'i'}, {STANDARD, 'j'}, {STANDARD, 'k'}, {STANDARD, 'l'}, {STANDARD, 'm'}, {STANDARD, 'n'}, {STANDARD, 'o'},
    /* 112 */ {STANDARD, 'p'}, {STANDARD, 'q'}, {STANDARD, 'r'}, {STANDARD, 's'}, {STANDARD, 't'}, {STANDARD, 'u'}, {STANDARD, 'v'}, {STANDARD, 'w'},
    /* 120 */ {STANDARD, 'x'}, {STANDARD, 'y'}, {STANDARD, 'z'}, {STANDARD, '{'}, {STANDARD, '|'}, {STANDARD, '}'}, {STANDARD, '~'},
});
// The 101 are the 94 printable characters 33 to 126, number 7, numbers 20 and 21, and the four
// LINEDRAW entries 24 to 27. The table stops at 126, so 127 gets its blank from the bounds check
// in ext5char. An entry's place is its character number: one dropped entry would shift every later
// character by one, and the size half of the assert stops the build when that happens.
static_assert(ext0endedPCchars.size() == 127 && countMapped(ext0endedPCchars) == 101);

// Set 1, multinational 1. Number 9 is the apostrophe that possessives are
// written with ("President's"); it is the plain apostrophe.
constexpr auto ext1endedPCchars = std::to_array<E>({
    /*   0 */ {FOREIGN, '`'}, {FOREIGN, '.'}, {FOREIGN, '~'}, {FOREIGN, '^'}, {FOREIGN, '_'}, {FOREIGN, '/'}, {FOREIGN, '\''}, {FOREIGN, '"'},
    /*   8 */ {FOREIGN, '-'}, {STANDARD, '\''}, no, no, no, no, {FOREIGN, '0'}, no,
    /*  16 */ no, no, no, {FOREIGN, 'v'}, no, no, {FOREIGN, 'V'}, {FOREIGN, 'b'},
    /*  24 */ no, no, no, no, {FOREIGN, 'D'}, {FOREIGN, 'd'}, {FOREIGN, 'A'}, {FOREIGN, 'a'},
    /*  32 */ {FOREIGN, 'F'}, {FOREIGN, 'f'}, no, no, {FOREIGN, '$'}, {FOREIGN, '4'}, {FOREIGN, 'C'}, {FOREIGN, 'c'},
    /*  40 */ {FOREIGN, 'W'}, {FOREIGN, 'w'}, {FOREIGN, 'E'}, {FOREIGN, 'e'}, {FOREIGN, 'Q'}, {FOREIGN, 'q'}, {FOREIGN, 'R'}, {FOREIGN, 'r'},
    /*  48 */ {FOREIGN, 'H'}, {FOREIGN, 'h'}, {FOREIGN, 'J'}, {FOREIGN, 'j'}, {FOREIGN, 'G'}, {FOREIGN, 'g'}, {FOREIGN, 'K'}, {FOREIGN, 'k'},
    /*  56 */ {FOREIGN, 'N'}, {FOREIGN, 'n'}, {FOREIGN, 'P'}, {FOREIGN, 'p'}, {FOREIGN, '{'}, {FOREIGN, '['}, {FOREIGN, 'O'}, {FOREIGN, 'o'},
    /*  64 */ {FOREIGN, '}'}, {FOREIGN, ']'}, {FOREIGN, 'Y'}, {FOREIGN, 'y'}, {FOREIGN, 'T'}, {FOREIGN, 't'}, {FOREIGN, 'I'}, {FOREIGN, 'i'},
    /*  72 */ {FOREIGN, '>'}, {FOREIGN, '.'}, {FOREIGN, '<'}, {FOREIGN, ','}, {FOREIGN, ':'}, {FOREIGN, ';'}, {FOREIGN, '#'}, {FOREIGN, '3'},
    /*  80 */ {FOREIGN, 'M'}, {FOREIGN, 'm'}, no, no, no, no, {FOREIGN, '('}, {FOREIGN, '9'},
    /*  88 */ no, no, no, no, no, no, no, no,
    /*  96 */ {FOREIGN, 'Z'}, {FOREIGN, 'z'}, no, no, no, no, no, no,
    /* 104 */ no, no, no, no, no, no, no, no,
    /* 112 */ no, no, no, no, no, no, no, no,
    /* 120 */ no, no, no, no, no, no, no, no,
    /* 128 */ no, no, no, no, no, no, no, no,
    /* 136 */ no, no, no, no, no, no, no, no,
    /* 144 */ no, no, no, no, no, no, {FOREIGN, 'L'}, {FOREIGN, 'l'},
    /* 152 */ no, no, no, no, no, no, no, no,
    /* 160 */ no, no, no, no, {FOREIGN, '%'}, {FOREIGN, '5'}, no, no,
    /* 168 */ no, no, no, no, no, no, {FOREIGN, '|'}, {FOREIGN, '\\'},
    /* 176 */ no, no, no, no, no, no, no, no,
    /* 184 */ no, no, no, no, no, no, no, no,
    /* 192 */ no, no, no, no, no, no, no, no,
    /* 200 */ no, no, no, no, no, no, no, no,
    /* 208 */ no, no, no, no, no, no, no, no,
    /* 216 */ no, no, no, no, no, no, no, no,
    /* 224 */ no, no, no, no, no, no, no, no,
});
// The entries form 29 rows of eight. The last mapped number is 175; the rows from 176 on give the
// same blank that a number past the end gets. The map cannot be turned round, because two numbers
// may share a slot character: 1 and 73 both give FOREIGN '.'.
static_assert(ext1endedPCchars.size() == 232 && countMapped(ext1endedPCchars) == 76);

// Set 2, multinational 2.
constexpr auto ext2endedPCchars = std::to_array<E>({
    /*   0 */ no, no, no, no, no, no, no, no,
    /*   8 */ no, no, no, no, no, no, no, no,
    /*  16 */ no, no, no, no, no, no, no, no,
    /*  24 */ no, no, no, no,
});
// A count of zero is intended here: every number of this set becomes a blank. The set still
// differs from an unknown one, because ext5char returns an entry and the caller places a blank
// that takes a column, where a null result places nothing.
static_assert(ext2endedPCchars.size() == 28 && countMapped(ext2endedPCchars) == 0);

// Set 3, box drawing.
constexpr auto ext3endedPCchars = std::to_array<E>({
    /*   0 */ {LINEDRAW, '7'}, {LINEDRAW, '6'}, {LINEDRAW, '5'}, {LINEDRAW, '4'}, {LINEDRAW, '2'}, {LINEDRAW, ')'}, {LINEDRAW, '3'}, {LINEDRAW, '0'},
    /*   8 */ {LINEDRAW, '-'}, {LINEDRAW, '1'}, {LINEDRAW, 'u'}, {LINEDRAW, 'o'}, {LINEDRAW, '.'}, {LINEDRAW, 'm'}, {LINEDRAW, 'j'}, {LINEDRAW, 'i'},
    /*  16 */ {LINEDRAW, 'l'}, {LINEDRAW, ','}, {LINEDRAW, 'k'}, {LINEDRAW, ':'}, {LINEDRAW, '~'}, {LINEDRAW, 'Q'}, {LINEDRAW, 'E'}, {LINEDRAW, 'C'},
    /*  24 */ {LINEDRAW, 'Z'}, {LINEDRAW, 'A'}, {LINEDRAW, 'W'}, {LINEDRAW, 'D'}, {LINEDRAW, 'X'}, {LINEDRAW, 'S'}, {LINEDRAW, 'R'}, {LINEDRAW, 'Y'},
    /*  32 */ {LINEDRAW, 'N'}, {LINEDRAW, 'V'}, {LINEDRAW, 'r'}, {LINEDRAW, 'y'}, {LINEDRAW, 'n'}, {LINEDRAW, 'v'}, {LINEDRAW, 'F'}, {LINEDRAW, 't'},
    /*  40 */ {LINEDRAW, 'H'}, {LINEDRAW, 'b'}, {LINEDRAW, 'f'}, {LINEDRAW, 'T'}, {LINEDRAW, 'h'}, {LINEDRAW, 'B'}, {LINEDRAW, 'g'}, {LINEDRAW, 'G'},
    /*  48 */ {LINEDRAW, '['}, {LINEDRAW, 'p'}, {LINEDRAW, ']'}, {LINEDRAW, '1'}, {LINEDRAW, '+'}, {LINEDRAW, '~'}, no, no,
    /*  56 */ no, no, no, no, no, no, no, no,
    /*  64 */ no, no, no, no, no, no, no, no,
    /*  72 */ no, no, no, no, no, no, no, no,
    /*  80 */ no, no, no, no, no, no,
});
// The 54 mapped entries are exactly the numbers 0 to 53, without a gap, and 54 to 85 are blanks.
// Some slot characters serve twice, such as LINEDRAW '1' for 9 and 51 and LINEDRAW '~' for 20 and
// 53.
static_assert(ext3endedPCchars.size() == 86 && countMapped(ext3endedPCchars) == 54);

// Set 4, typographic symbols. The bullets (0 to 3), ¡ (7), ½ (17) and ¼ (18)
// have slot characters of their own, as in the PC map, rather than a blank
// that would lose them.
constexpr auto ext4endedPCchars = std::to_array<E>({
    /*   0 */ {MATHI, 'Q'}, {MATHI, 'q'}, {MATHI, 'P'}, {MATHI, 'Q'}, {SYMBOL, '1'}, {SYMBOL, 'P'}, {SYMBOL, 'S'}, {FOREIGN, '!'},
    /*   8 */ {FOREIGN, '?'}, no, no, {SYMBOL, '$'}, {SYMBOL, 'Y'}, no, {SYMBOL, 'f'}, no,
    /*  16 */ no, {MATHI, 'H'}, {MATHI, 'F'}, {SYMBOL, 'c'}, no, no, {SYMBOL, 'R'}, {SYMBOL, 'C'},
    /*  24 */ no, no, no, no, no, no, no, no,
    /*  32 */ no, no, no, no, no, {SYMBOL, '.'}, {MATHI, 'p'}, no,
    /*  40 */ no, no, no, no, no, {MATHI, 'q'}, {LINEDRAW, ')'}, {MATHI, 'P'},
    /*  48 */ no, no, no, no, no, no, no, no,
    /*  56 */ {LINEDRAW, '-'}, no, no, no, no, no, no, no,
    /*  64 */ no, no, no, no, no, no, no, no,
    /*  72 */ no, no, no, no, no, no, no,
});
// Setting number 17 to `no`, for instance, would bring the count down to 22 and stop the build, so
// the entries the comment above singles out cannot be blanked unnoticed. Different numbers share
// characters here as well: 0 and 3 both give MATHI 'Q', and 1 and 45 both give MATHI 'q'.
static_assert(ext4endedPCchars.size() == 79 && countMapped(ext4endedPCchars) == 23);

// Set 5, iconic symbols.
constexpr auto ext5endedPCchars = std::to_array<E>({
    /*   0 */ no, no, no, no, no, no, no, no,
    /*   8 */ no, no, no, no, no, no, no, no,
    /*  16 */ {MATHII, '!'}, {MATHII, '1'}, no, no, no, no, no, no,
    /*  24 */ no, no, no, no, no, no, no, no,
    /*  32 */ no, no, no,
});
// Only numbers 16 and 17 are mapped; the other 33 are blanks. Mapping another symbol means raising
// the count in the same change.
static_assert(ext5endedPCchars.size() == 35 && countMapped(ext5endedPCchars) == 2);

// Set 6, math and scientific.
constexpr auto ext6endedPCchars = std::to_array<E>({
    /*   0 */ {LINEDRAW, '['}, {MATHI, '+'}, {MATHI, '<'}, {MATHI, '>'}, {MATHI, '7'}, {LINEDRAW, '/'}, {MATHII, '/'}, {MATHII, '\\'},
    /*   8 */ {MATHI, ':'}, {MATHI, '|'}, no, {MATHII, 'c'}, {FOREIGN, '~'}, {MATHI, '~'}, {MATHI, '_'}, {MATHI, 'e'},
    /*  16 */ {MATHI, 'n'}, {MATHI, 'N'}, {MATHI, 'S'}, {MATHI, '8'}, {MATHI, '3'}, {LINEDRAW, 'L'}, {LINEDRAW, 'J'}, {LINEDRAW, 'I'},
    /*  24 */ no, no, no, no, no, no, no, no,
    /*  32 */ no, no, no, no, {GREEK, 'm'}, {MATHII, '_'}, {MATHI, '*'}, {MATHI, 'i'},
    /*  40 */ {MATHII, 'p'}, {MATHI, '-'}, {MATHI, 'D'}, {MATHI, 'd'}, {MATHI, '\''}, {MATHI, '"'}, no, no,
    /*  48 */ no, no, no, no, no, no, no, {MATHI, '6'},
    /*  56 */ {MATHI, '4'}, no, no, {MATHI, '5'}, no, {LINEDRAW, 'O'}, {LINEDRAW, '>'}, {LINEDRAW, 'U'},
    /*  64 */ {LINEDRAW, 'M'}, {MATHI, 'u'}, {MATHI, 'C'}, {MATHI, 'B'}, {MATHI, 'c'}, {MATHI, 'b'}, {MATHI, 'r'}, {MATHI, 'o'},
    /*  72 */ {MATHII, '#'}, {MATHII, '$'}, {MATHII, '3'}, {MATHII, '4'}, {MATHI, ','}, {MATHI, '.'}, {MATHI, '2'}, {MATHI, 't'},
    /*  80 */ {MATHI, 's'}, {MATHI, 'x'}, no, {MATHI, 'w'}, {MATHI, '^'}, {MATHI, 'v'}, no, {MATHI, 'T'},
    /*  88 */ {MATHI, '1'}, no, {MATHI, '9'}, {LINEDRAW, 'l'}, {MATHI, 'p'}, {MATHI, 'P'}, no, no,
    /*  96 */ no, no, {MATHI, '$'}, {MATHI, '#'}, no, {MATHI, '%'}, no, {MATHI, 'k'},
    /* 104 */ {GREEK, 'a'}, no, no, no, {SYMBOL, '.'}, no, no, no,
    /* 112 */ no, {MATHII, 'g'}, {MATHI, ';'}, {MATHI, '='}, no, no, no, no,
    /* 120 */ {MATHI, 'E'}, {MATHI, 'A'}, no, no, no, no, no, no,
    /* 128 */ no, no, no, no, no, no, no, no,
    /* 136 */ {MATHI, 'D'}, {MATHI, 'g'}, {SYMBOL, '>'}, no, no, no, no, no,
    /* 144 */ no, no, no, no, no, no, no, no,
    /* 152 */ no, no, no, no, no, no, no, no,
    /* 160 */ no, no, no, no, no, {MATHI, 'x'}, no, no,
    /* 168 */ no, no, no, no, no, no, no, no,
    /* 176 */ no, no, no, {LINEDRAW, 'F'}, no, no, no, no,
    /* 184 */ no, no, no, no, no, no, {MATHI, '@'}, no,
    /* 192 */ no, no, no, no, no, no, no, no,
    /* 200 */ no, no, no, no, no, no, no, no,
    /* 208 */ {MATHI, 'm'}, no, {GREEK, 'e'}, no, {MATHII, 'C'}, {MATHII, 'I'}, {MATHII, 'N'}, {MATHII, 'R'},
    /* 216 */ no, no,
});
// The equation code depends on the positions in this table: namedSymbols in equation51.cpp holds
// plain numbers of this set. "neq" is 99, which is {MATHI, '#'}, and "sum" is 18, which is {MATHI,
// 'S'}. If entries move, those words come out as other symbols while size and count still hold, so
// change both places together.
static_assert(ext6endedPCchars.size() == 218 && countMapped(ext6endedPCchars) == 89);

// Set 7, math and scientific extension.
constexpr auto ext7endedPCchars = std::to_array<E>({
    /*   0 */ {MATHII, 'i'}, {MATHII, 'j'}, {MATHII, '|'}, {MATHII, '-'}, {MATHII, 'e'}, {MATHII, '_'}, {MATHI, 'S'}, {MATHII, 'p'},
    /*   8 */ {MATHII, 'g'}, {MATHI, 'i'}, {MATHI, 'k'}, {MATHI, '|'}, {MATHII, '|'}, {MATHII, '?'}, {MATHII, '?'}, {MATHI, '|'},
    /*  16 */ {MATHII, 'q'}, {MATHII, 'o'}, {MATHII, 'f'}, {MATHII, 'v'}, {MATHII, 'q'}, {STANDARD, '{'}, {STANDARD, '{'}, no,
    /*  24 */ no, {MATHII, 'i'}, no, {MATHII, '7'}, {MATHI, '|'}, {STANDARD, '}'}, no, no,
    /*  32 */ no, {MATHII, '*'}, {MATHII, '}'}, {MATHII, '8'}, {MATHI, '|'}, {MATHII, '3'}, no, no,
    /*  40 */ no, {STANDARD, '_'}, {MATHI, '|'}, {MATHII, '4'}, no, no, no, {STANDARD, '_'},
    /*  48 */ {MATHI, '|'}, {MATHII, '#'}, no, no, no, {STANDARD, '-'}, {MATHI, '|'}, {MATHII, '$'},
    /*  56 */ no, no, no, {STANDARD, '-'}, {MATHI, '|'}, {MATHI, 'u'}, {MATHII, 'n'}, {MATHII, 'k'},
    /*  64 */ {MATHII, '+'}, {MATHII, '_'}, {MATHII, 's'}, {MATHII, '\\'}, {MATHII, 'c'}, {MATHII, '/'}, {MATHII, 'b'}, {MATHII, '-'},
    /*  72 */ {MATHII, '='}, no, no, no, no, no, {MATHII, 'e'}, no,
    /*  80 */ no, no, no, {MATHI, '|'}, {MATHII, '!'}, {LINEDRAW, 'L'}, {LINEDRAW, 'K'}, {LINEDRAW, ']'},
    /*  88 */ no, no, no, {MATHI, '6'}, {MATHI, '4'}, {STANDARD, '='}, {LINEDRAW, 'I'}, {LINEDRAW, '<'},
    /*  96 */ {MATHI, '|'}, no, no, {LINEDRAW, '@'}, {MATHI, '('}, {STANDARD, '('}, no, no,
    /* 104 */ {MATHII, '('}, {MATHII, '9'}, {MATHI, '|'}, {MATHI, 'B'}, {STANDARD, ')'}, no, no, {MATHII, ')'},
    /* 112 */ {MATHII, '0'}, {MATHI, '|'}, {STANDARD, '['}, no, no, no, {MATHII, '#'}, {MATHII, '3'},
    /* 120 */ {MATHI, '|'}, {STANDARD, ']'}, no, no, no, {MATHII, '$'}, {MATHII, '4'}, {MATHI, '|'},
    /* 128 */ {STANDARD, '<'}, no, no, no, {STANDARD, '>'}, {MATHII, 'c'}, no, no,
    /* 136 */ {STANDARD, '/'}, {MATHII, '/'}, no, no, {STANDARD, '\\'}, {MATHII, '\\'}, no, no,
    /* 144 */ no, no, no, no, no, no, {MATHII, 'y'}, no,
    /* 152 */ {MATHI, 'v'}, no, {MATHI, 't'}, no, {MATHI, 's'}, no, {MATHI, 'w'}, no,
    /* 160 */ no, no, no, no, no, no, no, no,
    /* 168 */ no, no, no, no, no, no, no, no,
    /* 176 */ no, no, no, no, no, no, no, no,
    /* 184 */ no, no, no, no, no, no, no, no,
    /* 192 */ no, no, no, no, no, no, no, no,
    /* 200 */ no, no, no, no, no, no, no, no,
    /* 208 */ no, no, no, no, no, no, no, no,
    /* 216 */ no, no, no, no, no, no, no,
});
// Many numbers fall together on one slot character: MATHI '|' stands at 11, 15, 28 and further on,
// and STANDARD '{' at both 21 and 22. Each still takes one column when placed. The last mapped
// number is 158.
static_assert(ext7endedPCchars.size() == 223 && countMapped(ext7endedPCchars) == 98);

// Set 8, Greek.
constexpr auto ext8endedPCchars = std::to_array<E>({
    /*   0 */ {GREEK, 'A'}, {GREEK, 'a'}, {GREEK, 'B'}, {GREEK, 'b'}, {GREEK, 'B'}, {GREEK, 'b'}, {MATHII, '#'}, {GREEK, 'Y'},
    /*   8 */ {GREEK, 'D'}, {GREEK, 'd'}, {GREEK, 'E'}, {GREEK, 'e'}, {GREEK, 'Z'}, {GREEK, 'z'}, {GREEK, 'H'}, {GREEK, 'h'},
    /*  16 */ {GREEK, 'Q'}, {GREEK, 'q'}, {GREEK, 'I'}, {GREEK, 'i'}, {GREEK, 'K'}, {GREEK, 'k'}, {GREEK, 'L'}, {GREEK, 'l'},
    /*  24 */ {GREEK, 'M'}, {GREEK, 'm'}, {GREEK, 'N'}, {GREEK, 'n'}, {GREEK, 'X'}, {GREEK, 'x'}, {GREEK, 'O'}, {GREEK, 'o'},
    /*  32 */ {GREEK, 'P'}, {GREEK, 'p'}, {GREEK, 'R'}, {GREEK, 'r'}, {GREEK, 'S'}, {GREEK, 's'}, {GREEK, 'S'}, no,
    /*  40 */ {GREEK, 'T'}, {GREEK, 't'}, {GREEK, 'U'}, {GREEK, 'u'}, {GREEK, 'F'}, {GREEK, 'f'}, {GREEK, 'C'}, {GREEK, 'c'},
    /*  48 */ {GREEK, 'J'}, {GREEK, 'j'}, {GREEK, 'W'}, {GREEK, 'w'}, no, no, no, no,
    /*  56 */ no, no, no, no, no, {GREEK, 'e'}, no, {GREEK, 'c'},
    /*  64 */ no, {GREEK, 'r'}, {GREEK, 'U'}, {GREEK, 'v'}, {GREEK, 'w'}, no, no, no,
    /*  72 */ no, no, no, no, no, no, no, no,
    /*  80 */ no, no, no, no, no, no, no, no,
    /*  88 */ no, no, no, no, no, no, no, no,
    /*  96 */ no, no, no, no, no, no, no, no,
    /* 104 */ no, no, no, no, no, no, no, no,
    /* 112 */ no, no, no, no, no, no, no, no,
    /* 120 */ no, no, no, no, no, no, no, no,
    /* 128 */ no, no, no, no, no, no, no, no,
    /* 136 */ no, no, no, no, no, no, no, no,
    /* 144 */ no, no, no, no, no, no, no, no,
    /* 152 */ no, no, no, no, no, no, no, no,
    /* 160 */ no, no, no, no, no, no, no, no,
    /* 168 */ no, no, no, no, no, no, no, no,
    /* 176 */ no, no, no, no, no, no, no, no,
    /* 184 */ no, no, no, no, no, no, no, no,
    /* 192 */ no, no, no, no, no, {STANDARD, 'F'}, no, no,
});
// After number 68 only 197 is mapped, so the long run of blanks between them has to stay for 197
// to keep its place. Greek letters spelled as words in equations do not pass through here:
// equation51.cpp has its own greekLetters list, and a change to a letter may be needed in both.
static_assert(ext8endedPCchars.size() == 200 && countMapped(ext8endedPCchars) == 58);

}  // namespace

// Returns a pointer into constant tables, so the caller neither frees it nor has to copy the entry
// to keep it. Callers can't recognise a gap by its address, since a gap inside a table and `no`
// itself are different objects; they would have to compare font and character.
const qz::extendedPCcharacter* ext5char(int set, uint8_t code)
{
    // A switch rather than an array of tables, because each std::array length is a type of its
    // own. A new set needs both its table and a case here.
    switch (set) {
    // The code is unsigned, so only the upper end needs a check, and it is needed for every set: a
    // byte reaches 255 and no table has 256 entries. Here 65 gives 'A', while 127 equals the size
    // and gives `no`.
    case 0: return code < ext0endedPCchars.size() ? &ext0endedPCchars[code] : &no;
    case 1: return code < ext1endedPCchars.size() ? &ext1endedPCchars[code] : &no;
    case 2: return code < ext2endedPCchars.size() ? &ext2endedPCchars[code] : &no;
    case 3: return code < ext3endedPCchars.size() ? &ext3endedPCchars[code] : &no;
    case 4: return code < ext4endedPCchars.size() ? &ext4endedPCchars[code] : &no;
    case 5: return code < ext5endedPCchars.size() ? &ext5endedPCchars[code] : &no;
    // The numbers in namedSymbols go up to 99, well inside the 218 entries, so for them the bounds
    // check always picks a table entry.
    case 6: return code < ext6endedPCchars.size() ? &ext6endedPCchars[code] : &no;
    case 7: return code < ext7endedPCchars.size() ? &ext7endedPCchars[code] : &no;
    case 8: return code < ext8endedPCchars.size() ? &ext8endedPCchars[code] : &no;
    // Takes negative sets as well as those above 8: both callers that read the set from the
    // document pass it as a signed byte, so 0xFF arrives as -1. On null they place nothing and
    // leave the font run as it was, but they still step over the code's bytes.
    default: return nullptr;
    }
}

}  // namespace perfconv
