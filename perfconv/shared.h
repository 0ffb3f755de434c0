#pragma once
// The state the WordPerfect translators share for a whole run: where the
// one that reads the document counts rows and pages, how deep codes
// carrying text are nested, the font an extended character left, the
// identifiers of the notes and the note separator.

#include <cstdint>

#include "qz/format.h"
#include "writer/qzfont.h"

namespace perfconv {

// The formats; a WordPerfect document is read as one of its versions.
using qz::Format;

// How deep codes that carry text (centring, attributes, indents, headers,
// notes, boxes, one-item scripts) may nest inside one another. Each level
// takes stack; a code opened deeper is dropped with a complaint.
constexpr int maxNesting = 200;

// Where the translator stands in a table: whether a row is open and how
// many of its cells have begun (perfconv/cells.h).
struct TableCells {
    bool rowOpen = false;
    int cellsInRow = 0;
};

class Perfconv;

// The row and page a complaint names.
struct MessagePlace {
    int row = 0;
    int page = 0;
};

struct SharedState {
    // Where the translator that reads the document counts its rows and
    // pages for messages; the dispatch names the one it picks.
    MessagePlace (*placeOf)(const Perfconv& s) = nullptr;
    int nesting = 0;  // codes carrying text that are open at the moment

    // The last extended character's escape has switched the output font
    // away from the font on top of the stack; previousChar is the font
    // whose escape it wrote.
    int extendContinue = 0;
    qz::QZfont previousChar = qz::STANDARD;

    // Notes of every version.
    uint8_t noteNumber = 0x21;  // identifier of the next note: "!", '"', "#", ...
    bool notesWrapped = false;  // identifiers have just started again at "!"
    // The separator line that ends the note group: 0 none, 0x20 a
    // 20-column line, 0x40 as long as rMargin (set by the 4.2 note options).
    int16_t noteSeparator = 0x20;

    TableCells cells;  // the table being laid out, in versions that store cells as codes
};

}  // namespace perfconv
