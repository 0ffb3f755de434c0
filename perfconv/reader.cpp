// The byte reader both translators take their input from.

#include "perfconv/perfconv.h"

namespace perfconv {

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
