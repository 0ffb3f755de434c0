#pragma once
// Note identifiers and marks of both WordPerfect versions: the identifier
// each note takes, the raised reference mark, and the note-start line.

#include <cstdint>
#include <string>

#include "perfconv/perfconv.h"

namespace perfconv {

// "\F" and a note's identifier: a note mark.
std::string noteMark(uint8_t num);
// The mark of the next note one row above the current row; it takes one
// column.
void raisedNoteMark(Perfconv& s);
// Opens a note's section in the note group: its open line first, then
// "\N" and the identifier.
void startNote(Perfconv& s, uint8_t num);
// Takes the identifier for a new note and moves noteNumber on.
uint8_t nextNoteNumber(Perfconv& s);

}  // namespace perfconv
