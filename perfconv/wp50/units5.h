#pragma once
// Operand readers of the WordPerfect 5.0 codes and the conversion of
// WordPerfect units (1200 to the inch) to output columns and lines.

#include <cstdint>

#include "perfconv/operands.h"
#include "perfconv/perfconv.h"

namespace perfconv {

constexpr int WPunit = 1200;        // WordPerfect units to the inch
constexpr int unitsPerColumn = 120;  // ten columns to the inch
constexpr int unitsPerLine = 192;    // 6.25 lines to the inch

// Reads num bytes as a little-endian number, truncated to 16 bits, signed.
int16_t getColPos(Perfconv& s, int num);
// A length in WordPerfect units read as getColPos does, in whole columns.
int getColSpace(Perfconv& s, int numByte);
// A length in WordPerfect units read as getColPos does, in whole lines.
int getLineSpace(Perfconv& s, int numByte);

// Skips the rest of a variable-length code whose code byte has been read:
// the subfunction, the 16-bit length N and the N bytes.
void skipVariable(Perfconv& s);
// Skips the 16-bit length N of a variable-length code and the N bytes.
void skipData(Perfconv& s);
// Skips N bytes of a variable-length code. N is read as a 16-bit length,
// unsigned, so that data of 32 KiB or more is not taken for text.
void skipLength(Perfconv& s, int16_t N);

}  // namespace perfconv
