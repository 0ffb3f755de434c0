#pragma once
// Reading the operand bytes of WordPerfect codes, of both versions, and the
// complaints their translators make.

#include <cstdint>
#include <string_view>

#include "perfconv/perfconv.h"

namespace perfconv {

inline uint8_t readByte(Perfconv& s) { return static_cast<uint8_t>(s.nextchar()); }

inline int readSigned(Perfconv& s) { return static_cast<int8_t>(s.nextchar()); }

// Reads num bytes and discards them; stops at the end of the input.
void SkipBytes(Perfconv& s, int num);
// Reads bytes up to and with the first one equal to match, or to the end
// of the input (a 0x00 byte on the way is read like any other).
void findNext(Perfconv& s, char match);

// A column of the document turned into an output column: the -m option
// shifts every absolute column by MarginOffset - 10.
inline int wpColumn(const Perfconv& s, int column) { return column + s.opt.MarginOffset - 10; }

// A complaint with the row and page counters of the translator that reads
// the document.
void complain(Perfconv& s, std::string_view st);

}  // namespace perfconv
