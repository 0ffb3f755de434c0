#pragma once
// One row line of a Quazel document read into pieces: runs of text in one
// font slot, tab and alignment marks, note marks, and what could not be read.
// Every piece but a run of text takes one column; a run one per character.

#include <functional>
#include <string>
#include <string_view>

namespace qzview {

// Where a row stands in its line block.
enum class RowPlace { Above, Base, Below };

enum class PieceKind {
    Text,        // characters of one slot, mapped to Unicode
    Tab,         // the tab mark
    Align,       // the alignment mark
    NoteMark,    // a note reference or identifier mark
    Unreadable,  // a byte or escape the reader does not know
};

struct Piece {
    PieceKind kind = PieceKind::Text;
    char slot = '1';   // the font slot in force
    std::string text;  // UTF-8: the mapped characters, or the bytes not read
    char id = 0;       // a note mark's identifier
};

// What a row holds besides its pieces.
struct Row {
    RowPlace place = RowPlace::Base;
    bool pageEnd = false;       // holds a page break
    bool paragraphEnd = false;  // holds the end of a paragraph
    bool blank = true;          // shows nothing but blanks
    int unreadable = 0;         // bytes and escapes that could not be read
};

// The font slot in force; it carries from row to row within a section.
struct FontState {
    char slot = '1';
};

// Receives the pieces of a row in order, each run of text whole.
using PieceSink = std::function<void(const Piece&)>;

// Reads the text of one row line (its "\+" or "\-" prefix already taken
// off), handing each piece to `sink` as soon as it is complete.
Row readRow(std::string_view text, RowPlace place, FontState& font, const PieceSink& sink);

// Where a line of a section stands in its line block, by its prefix.
RowPlace placeOf(std::string_view line);

// A line of a section read as a row: its place from its prefix.
Row readRowLine(std::string_view line, FontState& font, const PieceSink& sink);

}  // namespace qzview
