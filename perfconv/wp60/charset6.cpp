// WordPerfect 6 character sets. Sets 0, 1, 3, 4, 6 and 7 number their
// characters as 5.x does, and set-1 letters the 5.0 table leaves out are
// their plain letters; set 5 keeps the two characters the 5.0 table
// maps; set 8 (Greek) keeps 0 to 51 and maps the letters 6.x adds after
// them to their plain letters; sets 2 and 9 to 14 have other tables in 6.x
// and come out as blanks.

#include "perfconv/wp60/charset6.h"

#include <array>
#include <string_view>

#include "perfconv/wp50/charset5.h"

namespace perfconv {

namespace {

constexpr qz::extendedPCcharacter blank{qz::STANDARD, ' '};
constexpr uint8_t lastSet = 14;
constexpr uint8_t greekSet = 8;

// The set-1 numbers of the bytes 0x01 to 0x20.
constexpr std::array<uint8_t, 32> accentedLetters = {
    /* 0x01 */ 35, 34, 37, 36, 31, 30, 27, 33,
    /* 0x09 */ 29, 77, 76, 39, 38, 45, 41, 40,
    /* 0x11 */ 47, 43, 49, 57, 56, 81, 80, 83,
    /* 0x19 */ 82, 63, 62, 71, 70, 67, 73, 23,
};

// The letter each set-1 character is written with, where the 5.0 table has
// nothing for it: a letter with an accent the output's fonts lack is its
// plain letter, not a blank that would split its word.
constexpr std::string_view plainLetters =
        /*   0 */ "                          AaAaAaAaAa  Cc"
        /*  40 */ "EeEeEeEeIiIiIiIiNnOoOoOoOoUuUuUuUuYyAaDd"
        /*  80 */ "OoOoYy    AaAaAaCcCcCcCcDdEeEeEeEeGgGgGg"
        /* 120 */ "GgGgGgHhHhIiIiIiIi  JjKkLlLlLlLlLlNnNnNn"
        /* 160 */ "NnOoOo  RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUu"
        /* 200 */ "WwYyZzZzZz  DdLlNnRrSsTtYyYyDdOoUuEeIi  ";

constexpr auto plainLetterEntries = [] {
    std::array<qz::extendedPCcharacter, plainLetters.size()> e{};
    for (size_t i = 0; i < e.size(); ++i)
        e[i] = {qz::STANDARD, plainLetters[i]};
    return e;
}();

const qz::extendedPCcharacter* multinational6(uint8_t code)
{
    const qz::extendedPCcharacter* e = ext5char(1, code);
    bool none = e->font == blank.font && e->ch == blank.ch;
    if (none && code < plainLetters.size() && plainLetters[code] != ' ')
        return &plainLetterEntries[code];
    return e;
}

constexpr uint8_t no = 0xFF;
constexpr uint8_t firstMovedGreek = 52;

// The 6.x Greek letters from 52 on (with tonos, diaeresis, breathings,
// iota subscript, and the variant forms) by the 5.x number of the plain
// letter they are written with; `no` for the marks and the archaic letters,
// which the output has no letter for.
constexpr auto greekLetters = std::to_array<uint8_t>({
    /*  52 */   0,   1,  10,  11,  14,  15,  18,  19,  18,  19,  30,  31,
    /*  64 */  42,  43,  42,  43,  50,  51,  11,  17,  21,  33,  35,  37,
    /*  76 */  42,  45,  51,  no,  no,  no,  no,  no,  no,  no,  no,  no,
    /*  88 */  no,  no,  no,  no,  no,  no,  no,  no,  no,  no,  no,  no,
    /* 100 */  no,  no,  no,  no,  no,  no,  no,  no,  no,   1,   1,   1,
    /* 112 */   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,
    /* 124 */   1,   1,   1,   1,   1,   1,   1,  11,  11,  11,  11,  11,
    /* 136 */  11,  11,  15,  15,  15,  15,  15,  15,  15,  15,  15,  15,
    /* 148 */  15,  15,  15,  15,  15,  15,  15,  15,  15,  15,  15,  15,
    /* 160 */  19,  19,  19,  19,  19,  19,  19,  19,  19,  19,  19,  19,
    /* 172 */  31,  31,  31,  31,  31,  31,  31,  35,  35,  43,  43,  43,
    /* 184 */  43,  43,  43,  43,  43,  43,  43,  43,  43,  51,  51,  51,
    /* 196 */  51,  51,  51,  51,  51,  51,  51,  51,  51,  51,  51,  51,
    /* 208 */  51,  51,  51,  51,  51,  51,  51,  no,  no,  no,  no,
});
static_assert(greekLetters.size() == 219 - firstMovedGreek);

const qz::extendedPCcharacter* greek6(uint8_t code)
{
    if (code < firstMovedGreek)
        return ext5char(greekSet, code);
    size_t at = code - firstMovedGreek;
    if (at >= greekLetters.size() || greekLetters[at] == no)
        return &blank;
    return ext5char(greekSet, greekLetters[at]);
}

}  // namespace

const qz::extendedPCcharacter* ext6char(uint8_t set, uint8_t code)
{
    switch (set) {
    case 1: return multinational6(code);
    case 0: case 3: case 4: case 5: case 6: case 7: return ext5char(set, code);
    case greekSet: return greek6(code);
    default: return set <= lastSet ? &blank : nullptr;
    }
}

void placeChar6(Perfconv& s, uint8_t set, uint8_t code)
{
    countExtendChar(s);
    if (const qz::extendedPCcharacter* ec = ext6char(set, code))
        placeExtendChar(s, *ec);
}

void accentedLetter6(Perfconv& s, uint8_t b)
{
    if (b >= 1 && b <= accentedLetters.size())
        placeChar6(s, 1, accentedLetters[b - 1U]);
}

}  // namespace perfconv
