#pragma once
// The state the WordPerfect translators share for a whole run: which of
// them reads the document, how deep codes carrying text are nested, and the
// identifiers of the notes.

#include <cstdint>

namespace perfconv {

// The WordPerfect version the document is read as.
enum class Format { wp42, wp50, wp60 };

// How deep codes that carry text (centring, attributes, indents, headers,
// notes, boxes, one-item scripts) may nest inside one another. Each level
// takes stack; a code opened deeper is dropped with a complaint.
constexpr int maxNesting = 200;

struct SharedState {
    Format format = Format::wp42;
    int nesting = 0;  // codes carrying text that are open at the moment

    // Notes of both versions.
    uint8_t noteNumber = 0x21;  // identifier of the next note: "!", '"', "#", ...
    bool notesWrapped = false;  // identifiers have just started again at "!"
};

}  // namespace perfconv
