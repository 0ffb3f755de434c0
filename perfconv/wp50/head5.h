#pragma once
// WordPerfect 5.0 headers and footers (code 0xD5): the text of a header or
// footer goes to the header group under its header or footer line.

#include <cstdint>

#include "perfconv.h"

namespace perfconv {

// The head of a header/footer code, read up to its text.
struct HdFtHead {
    int16_t hdft = 0;        // 0 header, 1 footer
    char AorB = 0;           // 'A' or 'B'; 0 for an unrecognised subfunction
    uint8_t page = 0;        // occurrence byte; 0 switches the header or footer off
    uint8_t LengWord1 = 0;   // low byte of the code's length
    int64_t textEnd = 0;     // input offset of the code's closing length word
};

void doHdFter(Perfconv& s);
HdFtHead getHdFtType(Perfconv& s);
// The text ends where the code's closing length word begins (textEnd). A
// text byte equal to the length's low byte does not end it: that would drop
// the rest of the text.
void setHF(Perfconv& s, int16_t hdft, uint8_t page, int64_t textEnd);
void setNoHF(Perfconv& s, int16_t hf);

}  // namespace perfconv
