// The input reader of every starconv handler.

#include "starconv/starconv.h"

namespace starconv {

void Starconv::giveBack(int16_t ch)
{
    // The stream takes back any byte but the one that reads as its end
    // value: a 0xFF byte given back is gone.
    if (ch != -1)
        inFile.unget(static_cast<uint8_t>(ch));
}

int endcontrolByReading(Starconv& s)
{
    int16_t c = s.nextChar();
    s.giveBack(c);
    return c == NULCH || c == EOFMARK ? 1 : 0;
}

}  // namespace starconv
