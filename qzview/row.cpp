// Reading the escapes of a row: fixed blanks, tab and alignment marks, font
// changes, note marks, paragraph ends, page breaks and doubled backslashes.

#include "row.h"

#include "glyphs.h"

namespace qzview {

namespace {

constexpr char formFeed = 0x0C;

bool isSlotChar(char c)
{
    return (c >= '0' && c <= '9') || c == '!' || c == '"' || c == '#' || c == '$';
}

bool isPrintable(char c) { return c >= 0x20 && c <= 0x7E; }

// Builds the pieces of a row, one column at a time.
class RowBuilder {
public:
    RowBuilder(RowPlace place, FontState& font) : font(font) { row.place = place; }

    void character(char ch)
    {
        Piece& p = textPiece();
        p.text += glyphOf(font.slot, ch);
        ++p.width;
        ++column;
    }

    void mark(PieceKind kind, char id = 0)
    {
        Piece p;
        p.kind = kind;
        p.slot = font.slot;
        p.column = column++;
        p.width = 1;
        p.id = id;
        row.pieces.push_back(std::move(p));
    }

    void unreadable(std::string_view bytes)
    {
        mark(PieceKind::Unreadable);
        row.pieces.back().text = bytes;
        ++row.unreadable;
    }

    void fontChange(char slot) { font.slot = slot; }
    void paragraphEnd() { row.paragraphEnd = true; }
    void pageEnd() { row.pageEnd = true; }
    Row take() { return std::move(row); }

private:
    Piece& textPiece()
    {
        if (row.pieces.empty() || row.pieces.back().kind != PieceKind::Text || row.pieces.back().slot != font.slot) {
            Piece p;
            p.slot = font.slot;
            p.column = column;
            row.pieces.push_back(std::move(p));
        }
        return row.pieces.back();
    }

    FontState& font;
    Row row;
    int column = 0;
};

// Reads the escape at text[i] (a backslash); returns the bytes it takes.
size_t readEscape(std::string_view text, size_t i, RowBuilder& b)
{
    if (i + 1 >= text.size()) {
        b.unreadable(text.substr(i, 1));
        return 1;
    }
    char c = text[i + 1];
    switch (c) {
    case ' ': b.character(' '); return 2;            // fixed blank
    case '[': b.mark(PieceKind::Tab); return 2;      // tab mark
    case ']': b.mark(PieceKind::Align); return 2;    // alignment mark
    case ',': b.paragraphEnd(); return 2;            // end of a paragraph
    case '/': b.pageEnd(); return 2;                 // page break (its form feed follows)
    case '\\': b.character('\\'); return 2;          // a backslash of the text
    case 'F':                                        // note mark, identifier after it
        if (i + 2 < text.size() && isPrintable(text[i + 2])) {
            b.mark(PieceKind::NoteMark, text[i + 2]);
            return 3;
        }
        b.unreadable(text.substr(i, 2));
        return 2;
    default:
        if (isSlotChar(c)) {
            b.fontChange(c);
            return 2;
        }
        b.unreadable(text.substr(i, 2));
        return 2;
    }
}

}  // namespace

Row readRow(std::string_view text, RowPlace place, FontState& font)
{
    RowBuilder b(place, font);
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\\') {
            i += readEscape(text, i, b);
        } else if (c == formFeed) {
            b.pageEnd();
            ++i;
        } else if (isPrintable(c)) {
            b.character(c);
            ++i;
        } else {
            b.unreadable(text.substr(i, 1));
            ++i;
        }
    }
    return b.take();
}

Row readRowLine(std::string_view line, FontState& font)
{
    if (line.substr(0, 2) == "\\+")
        return readRow(line.substr(2), RowPlace::Above, font);
    if (line.substr(0, 2) == "\\-")
        return readRow(line.substr(2), RowPlace::Below, font);
    return readRow(line, RowPlace::Base, font);
}

bool isBlank(const Row& row)
{
    for (const Piece& p : row.pieces)
        if (p.kind != PieceKind::Text || p.text.find_first_not_of(' ') != std::string::npos)
            return false;
    return true;
}

}  // namespace qzview
