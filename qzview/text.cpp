// The plain-text rendering: every row line as a line of UTF-8 text, fonts
// dropped, the main text first and every other section after it under a
// title line. docs/qzview-text.md describes the form.

#include "render.h"
#include "row.h"
#include "sections.h"

namespace qzview {

namespace {

constexpr std::string_view unreadableMark = "\xEF\xBF\xBD";  // U+FFFD

void appendPiece(std::string& out, const Piece& p)
{
    switch (p.kind) {
    case PieceKind::Text: out += p.text; break;
    case PieceKind::Tab: out += '\t'; break;
    case PieceKind::Align: break;
    case PieceKind::NoteMark: out += p.id; break;
    case PieceKind::Unreadable: out += unreadableMark; break;
    }
}

void trimTrailingBlanks(std::string& line)
{
    size_t end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
}

// A row as one line; script rows that show nothing are left out.
void appendRow(std::string& out, const Row& row)
{
    if (row.place != RowPlace::Base && isBlank(row))
        return;
    std::string line;
    for (const Piece& p : row.pieces)
        appendPiece(line, p);
    trimTrailingBlanks(line);
    out += line;
    out += '\n';
    if (row.pageEnd)
        out += "\f\n";
}

void appendSection(std::string& out, const Section& s, Damage& damage)
{
    FontState font;
    for (std::string_view line : s.lines) {
        Row row = readRowLine(line, font);
        damage.unreadable += row.unreadable;
        appendRow(out, row);
    }
    if (!s.closed) {
        ++damage.unclosed;
        out += "--- " + sectionTitle(s) + " ends without its closing line ---\n";
    }
}

}  // namespace

Rendering renderText(std::string_view document)
{
    Rendering r;
    Outline o = readOutline(document);
    if (!o.ok) {
        r.ok = false;
        r.message = o.error;
        return r;
    }
    Damage damage;
    bool first = true;
    for (const Section* s : showingOrder(o)) {
        if (s->kind != SectionKind::Main) {
            if (!first)
                r.output += '\n';
            r.output += "--- " + sectionTitle(*s) + " ---\n";
        }
        appendSection(r.output, *s, damage);
        first = false;
    }
    r.message = damage.message();
    return r;
}

}  // namespace qzview
