// The WordPerfect 5.0 dispatcher: text and returns.

#include "wp50/trans5.h"

namespace perfconv {

void translate5(Perfconv& s, int16_t ch)
{
    uint8_t b = static_cast<uint8_t>(ch);
    switch (b) {
    case 0x0A: s.w.doHardReturn(); break;
    case 0x0D: s.w.doSoftReturn(); break;
    case 0x20: s.w.doSpace(); break;
    case 0x5C: s.w.emitStr("\\\\"); break;
    default:
        if (b > 0x20 && b < 0x7F) {
            s.w.setPosition();
            s.w.emitChar(static_cast<char>(b));
            ++s.w.curRow().pos;
        }
        break;
    }
}

}  // namespace perfconv
