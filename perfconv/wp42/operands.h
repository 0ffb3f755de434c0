#pragma once
// Reading the operand bytes of WordPerfect 4.2 codes.

#include <cstdint>
#include <string_view>

#include "perfconv.h"

namespace perfconv {

inline uint8_t readByte(Perfconv& s) { return static_cast<uint8_t>(s.nextchar()); }

inline int readSigned(Perfconv& s) { return static_cast<int8_t>(s.nextchar()); }

inline void skipBytes(Perfconv& s, int n)
{
    for (int i = 0; i < n; ++i)
        s.nextchar();
}

// A column byte of the document turned into an output column: the -m option
// shifts every absolute column by MarginOffset - 10.
inline int readColumn(Perfconv& s) { return readSigned(s) + s.opt.MarginOffset - 10; }

// A complaint with the 4.2 translator's row and page.
inline void complain(Perfconv& s, std::string_view st) { s.errorMsg(st, s.w.rowNum(), s.w.pageNum()); }

// Reads the closing byte of a fixed-length code; a wrong one is reported and
// dropped.
inline void checkClose(Perfconv& s, uint8_t code, std::string_view complaint)
{
    if (readByte(s) != code)
        complain(s, complaint);
}

}  // namespace perfconv
