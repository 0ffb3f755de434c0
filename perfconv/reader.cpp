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
    if (inputLimit >= 0 && inFile.tell() >= inputLimit) {
        limitMet = true;
        return 0;
    }
    int b = inFile.get();
    return b < 0 ? 0 : static_cast<int8_t>(b);
}

bool Perfconv::atEnd() const { return chBuffer == -1 && (limitMet || inFile.atEnd()); }

void Perfconv::pushBackChar(int16_t ch) { chBuffer = static_cast<int8_t>(ch); }

int64_t Perfconv::tell() const { return inFile.tell() - (chBuffer != -1 ? 1 : 0); }

void Perfconv::seek(int64_t pos)
{
    chBuffer = -1;
    limitMet = false;
    inFile.seek(pos);
}

void Perfconv::limitInput(int64_t end)
{
    inputLimit = end;
    limitMet = false;
}

}  // namespace perfconv
