#pragma once
// The end of a perfconv run: the note separator, the groups closed and the
// output document written.

#include "perfconv/perfconv.h"

namespace perfconv {

// The separator section that ends the note group of any version: "\\S",
// the separator line in the line-drawing font, an empty line and the
// group-end line.
void insertSeparator(Perfconv& s);
// Closes every group as a perfconv document ends.
void flushAllGroups(Perfconv& s);
// Closes the groups and writes the document: the header, then the header,
// note and main groups; removes the temporary files.
void mergeFiles(Perfconv& s);

}  // namespace perfconv
