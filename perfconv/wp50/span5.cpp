// Texts bounded by a stored length.

#include "wp50/span5.h"

#include "wp50/trans5.h"
#include "wp50/units5.h"

namespace perfconv {

int64_t inputOffset(const Perfconv& s) { return s.inFile.tell() - (s.chBuffer != -1 ? 1 : 0); }

void translateUpTo(Perfconv& s, int64_t end)
{
    while (inputOffset(s) < end) {
        int16_t ch = s.nextchar();
        if (s.atEnd())
            return;
        translate5(s, ch);
    }
}

void translateSpan(Perfconv& s, int leng) { translateUpTo(s, inputOffset(s) + leng); }

void skipUpTo(Perfconv& s, int64_t end)
{
    int64_t rest = end - inputOffset(s);
    if (rest > 0)
        SkipBytes(s, static_cast<int>(rest));
}

}  // namespace perfconv
