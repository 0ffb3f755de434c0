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

void complain(Perfconv& s, std::string_view st)
{
    if (s.shared.format == Format::wp50)
        s.errorMsg(st, s.t5.rowNum, s.t5.pageNum);
    else if (s.shared.format == Format::wp6)
        s.errorMsg(st, s.t6.rowNum, s.t6.pageNum);
    else
        s.errorMsg(st, s.w.rowNum(), s.w.pageNum());
}

}  // namespace perfconv
