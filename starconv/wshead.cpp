// Header and footer lines: the rest of a .HE or .FO line sent into the HEAD
// or FOOT group, a later one replacing the earlier.

#include "starconv/starconv.h"
#include "starconv/wshead.h"
#include "starconv/wstrans.h"

namespace starconv {

void doHeadFooter(Starconv& s, const std::string& cmd)
{
    const bool head = cmd == ".HE";
    const qz::groupType g = head ? qz::HEAD : qz::FOOT;
    int16_t& seen = head ? s.headerset : s.footerset;
    s.w.markUsed(g);
    qz::GroupScope section(s.w, g);
    // A later line replaces the one before: its stream is emptied in place.
    if (seen == 0)
        seen = 1;
    else if (!s.w.emptyStream(g))
        s.croak("can't create", head ? "temporary header file" : "temporary footer file");
    s.w.putLine(g, head ? "\\HD" : "\\FD");
    int16_t c = 0;
    for (;;) {
        c = s.nextChar();
        if (s.atEnd() || c == CARRETURN || (c == NEWLINE && lineFeedAlone(s)))
            break;
        translateWithText(s, c);
    }
    s.w.doHardReturn();
    // The line end (CR, or an LF alone) ends the line of the group that was
    // current as well.
    s.giveBack(c);
}

}  // namespace starconv
