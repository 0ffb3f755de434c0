#pragma once
// The framing of WordPerfect 6 groups, checked before anything in them is
// believed: a variable-length group (0xD0 to 0xEF) states its size, which
// counts every byte from the code to its closing copy, and ends with that
// size and the code again; a fixed-length group (0xF0 to 0xFE) has the
// length its code gives and ends with the code again.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "perfconv/perfconv.h"

namespace perfconv {

// A variable-length group as it stands in the file.
struct Group6 {
    uint8_t code = 0;
    uint8_t sub = 0;
    uint16_t size = 0;
    uint8_t flags = 0;
    // The packet ids it refers to (the first few of them).
    std::array<uint16_t, 4> pids{};
    int pidCount = 0;
    // The start of its data, behind the size of the non-deletable part.
    std::array<uint8_t, 32> data{};
    int dataSize = 0;

    // The 16-bit little-endian word at offset at of the data; 0 beyond it.
    uint16_t word(int at) const;
    uint16_t pid() const { return pidCount > 0 ? pids[0] : 0; }
};

// The smallest variable-length group: code, subgroup, size, flags, the size
// of the non-deletable data, the closing size and code.
constexpr uint16_t minGroupSize = 10;

// The group whose code byte lies at offset start, read where it lies
// without moving the reader; none when its size does not hold (too small,
// past the end of the input, or no closing size and code where it points).
std::optional<Group6> readGroup6(Perfconv& s, int64_t start, uint8_t code);

// The total length of a fixed-length group, code bytes included.
int fixedLength6(uint8_t code);
// The fixed-length group whose code lies at start, read where it lies;
// none when it is cut short or does not end with its code.
std::optional<std::array<uint8_t, 8>> readFixed6(Perfconv& s, int64_t start, uint8_t code);

// The end of the input in hand: the limit of a packet's text, or none.
bool withinInput(const Perfconv& s, int64_t end);

}  // namespace perfconv
