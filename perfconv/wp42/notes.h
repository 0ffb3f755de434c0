#pragma once
// WordPerfect 4.2 footnotes and endnotes and the note options.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

void doNote(Perfconv& s);
void doNoteOption(Perfconv& s);

}  // namespace perfconv
