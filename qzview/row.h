#pragma once
// One row line of a Quazel document read into pieces: runs of text in one
// font slot, tab and alignment marks, note marks, and what could not be read.

#include <string>
#include <string_view>
#include <vector>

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
    char slot = '1';    // the font slot in force
    int column = 0;     // the first column the piece stands at
    int width = 0;      // the columns it takes
    std::string text;   // UTF-8: the mapped characters, or the bytes not read
    char id = 0;        // a note mark's identifier
};

struct Row {
    RowPlace place = RowPlace::Base;
    std::vector<Piece> pieces;
    bool paragraphEnd = false;  // holds the end-of-paragraph mark
    bool pageEnd = false;       // holds a page break
    int unreadable = 0;         // bytes and escapes that could not be read
};

// The font slot in force; it carries from row to row within a section.
struct FontState {
    char slot = '1';
};

// Reads the text of one row line (its "\+" or "\-" prefix already taken off).
Row readRow(std::string_view text, RowPlace place, FontState& font);

// A line of a section read as a row: its place from its prefix.
Row readRowLine(std::string_view line, FontState& font);

// True when the row shows nothing: no piece but blanks.
bool isBlank(const Row& row);

}  // namespace qzview
