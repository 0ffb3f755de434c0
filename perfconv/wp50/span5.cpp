// Texts bounded by a stored length.

#include "perfconv/wp50/span5.h"

#include "perfconv/wp50/trans5.h"
#include "perfconv/wp50/units5.h"

namespace perfconv {

void translateUpTo(Perfconv& s, int64_t end)
{
    // The offset is read afresh each round, since translate5 consumes a code's operands itself and
    // may run past end.
    while (s.tell() < end) {
        int16_t ch = s.nextchar();
        if (s.atEnd())
            return;
        translate5(s, ch);
    }
}

void translateSpan(Perfconv& s, int leng) { translateUpTo(s, s.tell() + leng); }

void skipUpTo(Perfconv& s, int64_t end)
{
    int64_t rest = end - s.tell();
    // With end 120 and the input at 123, rest is -3 and nothing is skipped.
    if (rest > 0)
        SkipBytes(s, static_cast<int>(rest));
}

}  // namespace perfconv
