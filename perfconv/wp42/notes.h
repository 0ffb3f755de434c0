#pragma once
// WordPerfect 4.2 footnotes and endnotes, the note options and the note
// separator, which ends the note group of either version.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

void doNote(Perfconv& s);
void doNoteOption(Perfconv& s);
void insertSeparator(Perfconv& s);

}  // namespace perfconv
