// Codes of a WordPerfect 4.2 document that carry one item: a one-item
// superscript or subscript, and an extended character. Out of the
// dispatcher's file, so that its loop over text stays small.

#include "perfconv/wp42/items.h"

#include "perfconv/wp42/trans4.h"

namespace perfconv {

namespace {

constexpr uint8_t extendedCharCode = 0xE1;

// A one-item superscript or subscript: the next item is translated in the
// row above or below, and the row put back after it.
void scriptItem(Perfconv& s, int step)
{
    qz::Writer::ItemScript item = s.w.startItemScript(step);
    translate4(s, s.nextchar());
    s.w.endItemScript(item);
}

}  // namespace

void doSuperScript(Perfconv& s) { scriptItem(s, -1); }
void doSubScript(Perfconv& s) { scriptItem(s, +1); }

void doExtendedChar(Perfconv& s)
{
    auto code = static_cast<uint8_t>(s.nextchar());
    s.w.setPosition();
    s.w.placeInFont(qz::extendedPCchar(code));
    if (static_cast<uint8_t>(s.nextchar()) != extendedCharCode)
        s.errorMsg("bad extended-character specification", s.w.rowNum(), s.w.pageNum());
}

}  // namespace perfconv
