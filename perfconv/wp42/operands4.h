#pragma once
// Reading the operand bytes of WordPerfect 4.2 codes: columns and the
// closing byte of a fixed-length code.

#include <cstdint>
#include <string_view>

#include "perfconv/operands.h"

namespace perfconv {

// A column byte of a 4.2 code as an output column.
inline int readColumn(Perfconv& s) { return wpColumn(s, readSigned(s)); }

// Reads the closing byte of a fixed-length code; a wrong one is reported and
// dropped.
inline void checkClose(Perfconv& s, uint8_t code, std::string_view complaint)
{
    if (readByte(s) != code)
        complain(s, complaint);
}

}  // namespace perfconv
