// Operand readers and unit conversions of the WordPerfect 5.0 translator.

#include "perfconv/wp50/units5.h"

namespace perfconv {

// An operand 34 12 gives 0x1234; one whose second byte has its high bit set comes back negative.
int16_t getColPos(Perfconv& s, int num)
{
    uint16_t value = 0;
    for (int i = 0; i < num; ++i) {
        auto b = static_cast<uint16_t>(static_cast<uint8_t>(s.nextchar()));
        // Later bytes are still read, so the reader ends past the operand.
        if (i < 2)
            value = static_cast<uint16_t>(value | (b << (8 * i)));
    }
    return static_cast<int16_t>(value);
}

// Division drops the remainder: 300 units give 2 columns.
int getColSpace(Perfconv& s, int numByte) { return getColPos(s, numByte) / unitsPerColumn; }

int getLineSpace(Perfconv& s, int numByte) { return getColPos(s, numByte) / unitsPerLine; }

void skipLength(Perfconv& s, int16_t N) { SkipBytes(s, static_cast<uint16_t>(N)); }

void skipData(Perfconv& s) { skipLength(s, getColPos(s, 2)); }

void skipVariable(Perfconv& s)
{
    SkipBytes(s, 1);
    skipData(s);
}

}  // namespace perfconv
