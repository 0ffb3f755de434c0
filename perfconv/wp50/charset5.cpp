// Extended characters of WordPerfect 5.0. A run of characters of one font
// carries one font escape; the next printable character switches back to
// the font on top of the stack (the stack itself is not changed).

#include "perfconv/wp50/charset5.h"

#include "perfconv/wp50/trans5.h"

namespace perfconv {

namespace {
constexpr uint8_t extendCode = 0xC0;
}

void placeExtendChar(Perfconv& s, const qz::extendedPCcharacter& ec)
{
    SharedState& t = s.shared;
    s.w.setPosition();
    if (ec.font != t.previousChar || t.extendContinue == 0) {
        s.w.emitFontChange(ec.font);
        t.previousChar = ec.font;
        t.extendContinue = 1;
    }
    s.w.placeChar(ec.ch);
}

void countExtendChar(Perfconv& s)
{
    if (s.t5.extendNum == 0)
        s.shared.previousChar = s.w.currentFont();
    ++s.t5.extendNum;
}

void doWP5extendChar(Perfconv& s)
{
    countExtendChar(s);
    auto code = static_cast<uint8_t>(s.nextchar());
    auto set = static_cast<int8_t>(s.nextchar());
    if (const qz::extendedPCcharacter* ec = ext5char(set, code))
        placeExtendChar(s, *ec);
    if (static_cast<uint8_t>(s.nextchar()) != extendCode)
        complain(s, "bad extended-character specification");
}

}  // namespace perfconv
