// Character pairs of the Far-East 5.x variant.

#include "perfconv/wp50/fareast5.h"

#include "perfconv/charpath.h"
#include "perfconv/wp50/trans5.h"

namespace perfconv {

namespace {

constexpr uint8_t asciiRow = 0x21;

bool isSecondByte(uint8_t b) { return b >= 0x20 && b <= 0x7E; }

}  // namespace

void farEastChar(Perfconv& s, uint8_t lead)
{
    int64_t second = s.tell();
    auto b = static_cast<uint8_t>(s.nextchar());
    if (s.atEnd()) {
        placeChar(s, lead);
        return;
    }
    if (!isSecondByte(b) || (lead != asciiRow && b == ' ')) {
        placeChar(s, lead);
        s.seek(second);
        return;
    }
    if (lead != asciiRow)
        s.w.doSpace();
    else if (startsTextRun(b))
        placeChar(s, b);  // not through the dispatcher, which would take it for a lead byte
    else
        translate5(s, b);  // the blank and the backslash
}

}  // namespace perfconv
