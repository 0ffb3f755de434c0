#pragma once
// The character path both WordPerfect translators share: a printable
// character placed in its column, and the run of text after it placed in
// one go, which must come out as placing its bytes one by one would. Both
// run for nearly every byte of a document; the run's common case is defined
// here, where the dispatchers can inline it.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// Whether a byte is a printable character other than the blank and the
// backslash: the byte that begins a text run.
inline bool startsTextRun(int16_t ch)
{
    auto b = static_cast<uint8_t>(ch);
    return b != ' ' && qz::ByteReader::isText(b);
}

// Writes the switch back to the font on top of the stack when a 5.0
// extended character has left the output in its own font, and clears the
// flag.
inline void switchBackFont(Perfconv& s)
{
    if (s.shared.extendContinue == 0)
        return;
    s.w.emitFontChange(s.w.currentFont());
    s.shared.extendContinue = 0;
}

// placeTextRun where an extended character's font is pending: the row
// brought to its column, the switch back, then the run. Out of line, so
// that the loops over text stay small for the common case.
void placeTextRunAfterFont(Perfconv& s, int16_t ch);

// The byte-by-byte path: margin placement, the switch back from a 5.0
// extended character's font (none is pending in a 4.2 document), then a
// printable character in its column. Any other byte is reported as
// unanticipated and dropped.
void placeChar(Perfconv& s, uint8_t b);

// The fast path for a byte that starts a text run: the byte and the run of
// text after it in the input's buffer, as placeChar for each character and
// doSpace for each blank would place them. Most of a document is text, and
// this spares a dispatch for every letter and every blank between words.
inline void placeTextRun(Perfconv& s, int16_t ch)
{
    if (s.shared.extendContinue != 0) {
        placeTextRunAfterFont(s, ch);
        return;
    }
    // placeText brings the row to its column itself.
    s.w.placeText(static_cast<char>(ch), s.textRun());
}

// A math character: allowed, and dropped, only in math mode.
void mathChar(Perfconv& s);

}  // namespace perfconv
