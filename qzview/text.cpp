// The plain-text rendering: every row line as a line of UTF-8 text, fonts
// dropped, the main text first and every other section after it under a
// title line. docs/qzview-text.md describes the form.

#include "qzview/render.h"
#include "qzview/row.h"
#include "qzview/sections.h"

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

// Reads a row line and appends it as one line without its trailing blanks;
// script rows that show nothing are left out.
void appendRow(std::string& out, std::string_view rowLine, FontState& font, Damage& damage)
{
    size_t start = out.size();
    Row row = readRowLine(rowLine, font, [&out](const Piece& p) { appendPiece(out, p); });
    damage.unreadable += row.unreadable;
    if (row.place != RowPlace::Base && row.blank) {
        out.resize(start);
        return;
    }
    size_t end = out.find_last_not_of(' ');
    out.resize(end == std::string::npos || end < start ? start : end + 1);
    out += '\n';
    if (row.pageEnd)
        out += "\f\n";
}

void appendSection(std::string& out, const Section& s, Damage& damage)
{
    FontState font;
    forEachLine(s.body, [&](std::string_view line) { appendRow(out, line, font, damage); });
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
