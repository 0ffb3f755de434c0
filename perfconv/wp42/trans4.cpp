// The WordPerfect 4.2 dispatcher: text and returns.

#include "wp42/trans4.h"

namespace perfconv {

namespace {
void placeText(Perfconv& s, char c)
{
    s.w.setPosition();
    s.w.emitChar(c);
    ++s.w.curRow().pos;
}
}  // namespace

void translate4(Perfconv& s, int16_t ch)
{
    uint8_t b = static_cast<uint8_t>(ch);
    switch (b) {
    case 0x0A: s.w.doHardReturn(); break;
    case 0x0D: s.w.doSoftReturn(); break;
    case 0x20: s.w.doSpace(); break;
    case 0x5C: s.w.emitStr("\\\\"); break;
    default:
        if (b > 0x20 && b < 0x7F)
            placeText(s, static_cast<char>(b));
        break;
    }
}

}  // namespace perfconv
