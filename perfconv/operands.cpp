// Operand reading and complaints shared by both WordPerfect translators.

#include "perfconv/operands.h"

namespace perfconv {

void SkipBytes(Perfconv& s, int num)
{
    int i = 0;
    while (i < num && !s.atEnd()) {
        // The bytes that lie in the reader's buffer are passed over at once.
        size_t run = s.skipRun(static_cast<size_t>(num - i));
        if (run > 0) {
            i += static_cast<int>(run);
            continue;
        }
        s.nextchar();
        ++i;
    }
}

void findNext(Perfconv& s, char match)
{
    for (;;) {
        int16_t c = s.nextchar();
        if (s.atEnd() || static_cast<char>(c) == match)
            return;
    }
}

void complain(Perfconv& s, std::string_view st)
{
    MessagePlace place = s.shared.placeOf(s);
    s.errorMsg(st, place.row, place.page);
}

}  // namespace perfconv
