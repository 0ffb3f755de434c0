// The web page: one self-contained file (inline style sheet, no scripts, no
// outside references). Each section's rows stand in a monospace grid, one
// line per row, each character in its column; a run of one style is one
// element, so that the browser's search finds its words.

#include <set>

#include "render.h"
#include "row.h"
#include "sections.h"
#include "style.h"

namespace qzview {

namespace {

void appendEscaped(std::string& out, std::string_view s)
{
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
}

std::string escaped(std::string_view s)
{
    std::string out;
    appendEscaped(out, s);
    return out;
}

// What an unreadable piece held, told in its tooltip.
std::string describeBytes(std::string_view bytes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string d = bytes.size() > 1 && bytes[0] == '\\' ? "unknown escape" : "unreadable byte";
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        d += " 0x";
        d += hex[b >> 4];
        d += hex[b & 15];
    }
    return d;
}

std::string noteAnchor(char id) { return "note-" + std::to_string(static_cast<unsigned char>(id)); }
std::string refAnchor(char id) { return "ref-" + std::to_string(static_cast<unsigned char>(id)); }

// The state of one page: which note references already carry their anchor.
struct PageState {
    std::set<char> anchoredRefs;
    std::set<char> anchoredNotes;
    Damage damage;
};

void appendNoteMark(std::string& out, const Piece& p, bool inNote, PageState& page)
{
    std::string id = escaped(std::string(1, p.id));
    if (inNote) {
        out += "<a class=\"ref\" href=\"#" + refAnchor(p.id) + "\" title=\"back to the text\">" + id + "</a>";
        return;
    }
    out += "<a class=\"ref\"";
    if (page.anchoredRefs.insert(p.id).second)
        out += " id=\"" + refAnchor(p.id) + "\"";
    out += " href=\"#" + noteAnchor(p.id) + "\" title=\"note " + id + "\">" + id + "</a>";
}

void appendPiece(std::string& out, const Piece& p, bool inNote, PageState& page)
{
    switch (p.kind) {
    case PieceKind::Text: {
        std::string_view cls = slotClass(p.slot);
        if (cls.empty()) {
            appendEscaped(out, p.text);
        } else {
            out += "<span class=\"" + std::string(cls) + "\">";
            appendEscaped(out, p.text);
            out += "</span>";
        }
        break;
    }
    case PieceKind::Tab: out += "<span class=\"tab\" title=\"tab\">\u2192</span>"; break;
    case PieceKind::Align: out += "<span class=\"align\" title=\"alignment mark\">\u00B7</span>"; break;
    case PieceKind::NoteMark: appendNoteMark(out, p, inNote, page); break;
    case PieceKind::Unreadable:
        out += "<span class=\"bad\" title=\"" + escaped(describeBytes(p.text)) + "\">\uFFFD</span>";
        break;
    }
}

std::string_view rowClass(RowPlace place)
{
    switch (place) {
    case RowPlace::Above: return "l up";
    case RowPlace::Below: return "l dn";
    case RowPlace::Base: return "l b";
    }
    return "l";
}

// A row as one line of the grid; script rows that show nothing are left out.
void appendRow(std::string& out, const Row& row, bool inNote, PageState& page)
{
    if (row.place != RowPlace::Base && isBlank(row))
        return;
    out += "<div class=\"" + std::string(rowClass(row.place)) + "\">";
    for (const Piece& p : row.pieces)
        appendPiece(out, p, inNote, page);
    out += "</div>\n";
    if (row.pageEnd)
        out += "<hr class=\"page\" title=\"page end\">\n";
}

void appendGrid(std::string& out, const Section& s, PageState& page)
{
    bool inNote = s.kind == SectionKind::Note;
    FontState font;
    out += "<div class=\"grid\">\n";
    for (std::string_view line : s.lines) {
        Row row = readRowLine(line, font);
        page.damage.unreadable += row.unreadable;
        appendRow(out, row, inNote, page);
    }
    out += "</div>\n";
    if (!s.closed) {
        ++page.damage.unclosed;
        out += "<p class=\"damage\">This section ends without its closing line; it may be cut short.</p>\n";
    }
}

std::string sectionHeading(const Section& s)
{
    switch (s.kind) {
    case SectionKind::Main: return "Main text";
    case SectionKind::Header: return "Header, page selector " + escaped(std::string(1, s.label));
    case SectionKind::Footer: return "Footer, page selector " + escaped(std::string(1, s.label));
    case SectionKind::Note: return "Note " + escaped(std::string(1, s.label));
    case SectionKind::Separator: return "Note separator";
    }
    return {};
}

std::string_view sectionClass(SectionKind k)
{
    switch (k) {
    case SectionKind::Main: return "main";
    case SectionKind::Header:
    case SectionKind::Footer: return "box hf";
    case SectionKind::Note: return "box note";
    case SectionKind::Separator: return "box sep";
    }
    return "box";
}

void appendSection(std::string& out, const Section& s, PageState& page)
{
    out += "<section class=\"" + std::string(sectionClass(s.kind)) + "\"";
    if (s.kind == SectionKind::Note && page.anchoredNotes.insert(s.label).second)
        out += " id=\"" + noteAnchor(s.label) + "\"";
    out += ">\n<h2>" + sectionHeading(s);
    if (s.kind == SectionKind::Note)
        out += " <a class=\"back\" href=\"#" + refAnchor(s.label) + "\">back to the text</a>";
    out += "</h2>\n";
    appendGrid(out, s, page);
    out += "</section>\n";
}

void appendSettings(std::string& out, const DocumentHeader& h)
{
    out += "<table class=\"settings\">\n<caption>Document header</caption>\n";
    out += "<tr><th>first line</th><td>" + escaped(h.firstLine) + "</td></tr>\n";
    for (const FontDeclaration& f : h.fonts)
        out += "<tr><th>font " + escaped(std::string(1, f.slot)) + "</th><td>" + escaped(f.name) + "</td></tr>\n";
    for (const PageSetting& p : h.settings)
        out += "<tr><th>" + escaped(p.key) + "</th><td>" + escaped(p.value) + "</td></tr>\n";
    out += "</table>\n";
}

}  // namespace

Rendering renderHtml(std::string_view document, std::string_view title)
{
    Rendering r;
    Outline o = readOutline(document);
    if (!o.ok) {
        r.ok = false;
        r.message = o.error;
        return r;
    }
    PageState page;
    std::string body;
    for (const Section* s : showingOrder(o))
        appendSection(body, *s, page);
    r.message = page.damage.message();

    std::string& out = r.output;
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + escaped(title) +
           "</title>\n<style>\n" + std::string(styleSheet()) + "</style>\n</head>\n<body>\n";
    out += "<h1>" + escaped(title) + "</h1>\n";
    appendSettings(out, o.header);
    if (!r.message.empty())
        out += "<p class=\"damage\">" + escaped(r.message) + ".</p>\n";
    out += body;
    out += "</body>\n</html>\n";
    return r;
}

}  // namespace qzview
