#pragma once
// Variable-length codes whose stored length is trusted only when the code
// confirms it: the length N read after the code byte and the subfunction
// leads to copies of the length, the subfunction and the code byte.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// Whether the code that starts with the byte `code` at input offset
// codeStart stands whole: the copies of its length, subfunction and code
// byte lie at codeStart + N, within the input. The reader is left where it
// was; the copies are read where they lie, so a damaged document full of
// such codes does not read up to 64 KB ahead for each of them.
bool wholeVariableCode(Perfconv& s, int64_t codeStart, uint8_t code);

// The end of the text a header, footer or note code holds. With a confirmed
// length the text runs up to the code's closing copies, and a text byte
// equal to the length's low byte is text like any other; otherwise the first
// byte equal to that low byte ends the text.
struct CodeText {
    uint8_t LengWord1 = 0;  // low byte of the stored length
    int64_t end = -1;       // offset of the closing copies; -1 when unconfirmed
    bool confirmed() const { return end >= 0; }
};

// The text of the code that starts at codeStart, whose stored length has
// the bytes low and high.
CodeText codeText(Perfconv& s, int64_t codeStart, uint8_t code, uint8_t low, uint8_t high);
// Reads the next byte of the text into ch. False at the text's end (an
// ending byte is consumed) and at the end of the input.
bool nextTextByte(Perfconv& s, const CodeText& t, int16_t& ch);

}  // namespace perfconv
