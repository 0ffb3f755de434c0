// The character path's complaints, shared by both WordPerfect translators.

#include "perfconv/charpath.h"

#include <string>

#include "perfconv/operands.h"

namespace perfconv {

void placeTextRunAfterFont(Perfconv& s, int16_t ch)
{
    s.w.setPosition();
    // Must come before placeText, or the run would be set in the extended character's font.
    switchBackFont(s);
    s.w.placeText(static_cast<char>(ch), s.textRun());
}

void placeChar(Perfconv& s, uint8_t b)
{
    // The row is brought to its column even for a byte that is then dropped; a pending font switch
    // stays pending in that case.
    s.w.setPosition();
    if (b < 0x20 || b > 0x7E) {
        complain(s, std::string("unanticipated code: ") + static_cast<char>(b));
        return;
    }
    switchBackFont(s);
    s.w.placeChar(static_cast<char>(b));
}

void mathChar(Perfconv& s)
{
    if (!s.w.mathMode())
        complain(s, "stray math character");
}

}  // namespace perfconv
