#pragma once
// WordPerfect 4.2 headers and footers: which definitions are written, and
// their text translated into the header group.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// What the read-ahead of a header/footer code learns about it.
struct HooferType {
    int16_t hoofer = 0;     // 0x02 a footer, 0 a header
    int16_t AorB = 0;       // 0x01 a second definition of its kind, always dropped
    int16_t page = 0;       // type bits 2 to 4: 0 switched off, else the first-page kind
    int64_t textEnd = 0;    // where the text ends at the latest: the type byte
    bool complete = false;  // the code holds its six leading bytes and a type byte
};

void doHeadFoot(Perfconv& s);
HooferType getHooferType(Perfconv& s);
void setHoofer(Perfconv& s, int16_t hoofer, int16_t page);
void setNoHoofer(Perfconv& s, int16_t hoofer);

}  // namespace perfconv
