// Notes of a WordPerfect 4.2 document.

#include "wp42/notes.h"

namespace perfconv {

// Ends the note group with the separator section.
void insertSeparator(Perfconv& s)
{
    s.w.curGroup->file.putText("\\S\n");
    s.w.endGroup();
}

}  // namespace perfconv
