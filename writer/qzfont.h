#pragma once
// Font slots of a Quazel document. Each value is the slot's character in the
// document: a font change is a backslash followed by that character.

#include <cstdint>

namespace qz {

enum QZfont : uint16_t {
    STANDARD = '1',
    SMALL = '2',
    ITALIC = '3',
    BOLD = '4',
    FOREIGN = '5',
    SYMBOL = '6',
    GREEK = '7',
    LINEDRAW = '8',
    MATHI = '9',
    MATHII = '0',
    UNDERLIN = '!',
    ORATOR = '"',
    SCRIPT = '#',
    GOTHIC = '$',
};

// The slot character written after the backslash of a font change.
constexpr char slotChar(QZfont f) { return static_cast<char>(f & 0xFF); }

// One character of a foreign character set written as a character of a slot.
struct extendedPCcharacter {
    QZfont font;
    char ch;
};

}  // namespace qz
