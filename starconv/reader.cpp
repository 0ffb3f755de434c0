// The input reader of every starconv handler.

#include "starconv.h"

namespace starconv {

void Starconv::giveBack(int16_t ch)
{
    // The stream takes back any byte but the one that reads as its end
    // value: a 0xFF byte given back is gone.
    if (ch != -1)
        inFile.unget(static_cast<uint8_t>(ch));
}

int endcontrol(Starconv& s)
{
    // A byte that the stream would take back is looked at where it lies,
    // which is the same as reading it and giving it back.
    int next = s.inFile.peek();
    if (next >= 0 && next != 0xFF)
        return next == NULCH || next == EOFMARK ? 1 : 0;
    int16_t c = s.nextChar();
    s.giveBack(c);
    return c == NULCH || c == EOFMARK || c == -1 ? 1 : 0;
}

}  // namespace starconv
