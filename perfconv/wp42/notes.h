#pragma once
// WordPerfect 4.2 footnotes and endnotes, and the note separator.

#include "perfconv.h"

namespace perfconv {

void insertSeparator(Perfconv& s);

}  // namespace perfconv
