#pragma once
// WordPerfect 5.0 footnotes and endnotes (0xD6), the note options (0xD2,
// subfunctions 3 and 4) and the note-number code (0xD3).

#include "perfconv/perfconv.h"

namespace perfconv {

// The height of an output line in inches.
constexpr double defaultSpace = 0.16;

void doWP5note(Perfconv& s);
void doInsideNote(Perfconv& s);
void doWP5noteOption(Perfconv& s);
void doWP5setNoteNum(Perfconv& s);

}  // namespace perfconv
