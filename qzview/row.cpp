// Reading the escapes of a row: fixed blanks, tab and alignment marks, font
// changes, note marks, paragraph ends, page breaks and doubled backslashes.

#include "qzview/row.h"

#include "qzview/glyphs.h"

namespace qzview {

namespace {

constexpr char formFeed = 0x0C;

bool isSlotChar(char c)
{
    return (c >= '0' && c <= '9') || c == '!' || c == '"' || c == '#' || c == '$';
}

bool isPrintable(char c) { return c >= 0x20 && c <= 0x7E; }

// Builds the pieces of a row. A run of text is held until something else
// comes, then handed on whole.
class RowBuilder {
public:
    RowBuilder(RowPlace place, FontState& font, const PieceSink& sink) : font(font), sink(sink) { row.place = place; }

    void character(char ch)
    {
        if (pending.slot != font.slot || pending.text.empty()) {
            hand();
            pending.slot = font.slot;
        }
        pending.text += glyphOf(font.slot, ch);
        if (ch != ' ')
            row.blank = false;
    }

    void mark(PieceKind kind, char id = 0, std::string_view bytes = {})
    {
        hand();
        Piece p;
        p.kind = kind;
        p.slot = font.slot;
        p.id = id;
        p.text = bytes;
        sink(p);
        row.blank = false;
    }

    void unreadable(std::string_view bytes)
    {
        mark(PieceKind::Unreadable, 0, bytes);
        ++row.unreadable;
    }

    void fontChange(char slot) { font.slot = slot; }
    void pageEnd() { row.pageEnd = true; }
    void paragraphEnd() { row.paragraphEnd = true; }

    Row finish()
    {
        hand();
        return row;
    }

private:
    // Hands on the run of text in progress, if there is one.
    void hand()
    {
        if (!pending.text.empty())
            sink(pending);
        pending = Piece{};
    }

    FontState& font;
    const PieceSink& sink;
    Piece pending;
    Row row;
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

Row readRow(std::string_view text, RowPlace place, FontState& font, const PieceSink& sink)
{
    RowBuilder b(place, font, sink);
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
    return b.finish();
}

RowPlace placeOf(std::string_view line)
{
    std::string_view prefix = line.substr(0, 2);
    return prefix == "\\+" ? RowPlace::Above : prefix == "\\-" ? RowPlace::Below : RowPlace::Base;
}

Row readRowLine(std::string_view line, FontState& font, const PieceSink& sink)
{
    RowPlace place = placeOf(line);
    return readRow(place == RowPlace::Base ? line : line.substr(2), place, font, sink);
}

}  // namespace qzview
