#pragma once
// WordPerfect 5.0 headers and footers (code 0xD5): the text of a header or
// footer goes to the header group under its header or footer line.

#include <cstdint>

#include "perfconv/perfconv.h"
#include "perfconv/wp50/varcode5.h"

namespace perfconv {

// The head of a header/footer code, read up to its text.
struct HdFtHead {
    int16_t hdft = 0;        // 0 header, 1 footer
    char AorB = 0;           // 'A' or 'B'; 0 for an unrecognised subfunction
    uint8_t page = 0;        // occurrence byte; 0 switches the header or footer off
    CodeText text;           // where the text ends
};

void doHdFter(Perfconv& s);
HdFtHead getHdFtType(Perfconv& s);
// The text ends at the code's closing copies when the stored length is
// confirmed, else at the first byte equal to the length's low byte.
void setHF(Perfconv& s, int16_t hdft, uint8_t page, const CodeText& text);
void setNoHF(Perfconv& s, int16_t hf);

}  // namespace perfconv
