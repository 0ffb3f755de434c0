// The byte reader both translators take their input from.

#include "perfconv.h"

namespace perfconv {

int16_t Perfconv::nextchar()
{
    if (chBuffer != -1) {
        int16_t ch = chBuffer;
        chBuffer = -1;
        return ch;
    }
    int b = inFile.get();
    return b < 0 ? 0 : static_cast<int8_t>(b);
}

bool Perfconv::atEnd() const { return chBuffer == -1 && inFile.atEnd(); }

void Perfconv::pushBackChar(int16_t ch) { chBuffer = static_cast<int8_t>(ch); }

}  // namespace perfconv
