#pragma once
// WordPerfect 6 footnotes and endnotes (group 0xD7) and the display of a
// note's number (group 0xDA). A note leaves a raised reference mark where it
// stands and sends the text of its packet to the note group, as a 5.0 note
// does; the number WordPerfect shows is the mark's identifier.

#include "perfconv/perfconv.h"
#include "perfconv/wp60/group6.h"

namespace perfconv {

void doNote6(Perfconv& s, const Group6& g);
// Number groups: the number shown between display on and off is left out,
// since the mark stands for it.
void doNumberGroup6(Perfconv& s, const Group6& g);

}  // namespace perfconv
