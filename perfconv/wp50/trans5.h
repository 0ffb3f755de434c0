#pragma once
// The WordPerfect 5.0 dispatcher: one call per input byte. Handlers that
// enclose text (centring, attributes, indents, notes, headers, boxes) call it
// again for that text.

#include <cstdint>

#include "perfconv.h"

namespace perfconv {

void translate5(Perfconv& s, int16_t ch);
// translate5 in a loop over text: a printable character is placed with the
// run of text after it in one go, as translate4Run does.
void translate5Run(Perfconv& s, int16_t ch);

// One level of a text-enclosing code, held by its handler while it runs.
// Beyond maxNesting levels (the bound the 4.2 translator keeps too) the
// code is refused with a complaint: its handler returns at once, so its
// opening byte is dropped and the bytes after it are dispatched as usual.
class NestLevel {
public:
    explicit NestLevel(Perfconv& s);
    ~NestLevel();
    NestLevel(const NestLevel&) = delete;
    NestLevel& operator=(const NestLevel&) = delete;
    bool refused() const { return refused_; }

private:
    Perfconv& s_;
    bool refused_;
};

// The translator's complaint, with its own row and page counters.
void complain5(Perfconv& s, std::string_view st);

// Whether a byte ends the text of a code at the end of the document: 0xFF,
// 0x1A or 0x00 (also what the reader returns at the end of the input).
bool endsDocument(uint8_t b);

// Writes the switch back to the font on top of the stack when an extended
// character has left the output in its own font, and clears the flag.
void switchBackFont(Perfconv& s);

}  // namespace perfconv
