#pragma once
// WordPerfect 4.2 footnotes and endnotes, the note options and the note
// separator. startNote, nextNoteNumber and insertSeparator serve the 5.0
// notes as well.

#include <cstdint>

#include "perfconv.h"

namespace perfconv {

void doNote(Perfconv& s);
void startNote(Perfconv& s, uint8_t num);
// Takes the identifier for a new note and moves noteNumber on.
uint8_t nextNoteNumber(Perfconv& s);
void doNoteOption(Perfconv& s);
void insertSeparator(Perfconv& s);

}  // namespace perfconv
