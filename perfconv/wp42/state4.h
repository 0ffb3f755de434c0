#pragma once
// State of the WordPerfect 4.2 translator that lives for the whole run.

#include <cstdint>
#include <deque>

#include "writer/writer.h"

namespace perfconv {

struct Trans4State {
    // Notes.
    int16_t noteSpacing = 1;  // empty lines written after each note
    // The open note: it makes the note group current and closes back to
    // the group that was current when it opened.
    std::deque<qz::GroupScope> notes;

    // Headers and footers: set once one of its kind is handled on the page.
    int16_t headerSet = 0;
    int16_t footerSet = 0;
};

}  // namespace perfconv
