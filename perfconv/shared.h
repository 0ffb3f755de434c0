#pragma once
// The state both WordPerfect translators share for a whole run: which of
// them reads the document, how deep codes carrying text are nested, and the
// identifiers of the notes.

#include <cstdint>

#include "qz/format.h"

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

struct SharedState {
    Format format = Format::wp42;  // the version the document is read as
    int nesting = 0;  // codes carrying text that are open at the moment

    // Notes of both versions.
    uint8_t noteNumber = 0x21;  // identifier of the next note: "!", '"', "#", ...
    bool notesWrapped = false;  // identifiers have just started again at "!"

    TableCells cells;  // the table being laid out, in versions that store cells as codes
};

}  // namespace perfconv
