// The character path of both WordPerfect translators.

#include "charpath.h"

#include <string>

#include "operands.h"

namespace perfconv {

namespace {
bool isPrintable(uint8_t b) { return b >= 0x20 && b <= 0x7E; }
}  // namespace

void placeChar(Perfconv& s, uint8_t b)
{
    s.w.setPosition();
    if (!isPrintable(b)) {
        complain(s, std::string("unanticipated code: ") + static_cast<char>(b));
        return;
    }
    switchBackFont(s);
    s.w.placeChar(static_cast<char>(b));
}

void placeTextRun(Perfconv& s, int16_t ch)
{
    s.w.setPosition();
    switchBackFont(s);
    s.w.placeText(static_cast<char>(ch), s.textRun());
}

void switchBackFont(Perfconv& s)
{
    if (s.t5.extendContinue == 0)
        return;
    s.w.emitFontChange(s.w.currentFont());
    s.t5.extendContinue = 0;
}

void mathChar(Perfconv& s)
{
    if (!s.w.mathMode())
        complain(s, "stray math character");
}

}  // namespace perfconv
