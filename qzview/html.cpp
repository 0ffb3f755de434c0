// The web page: one self-contained file (inline style sheet, no scripts, no
// outside references). Each section's rows stand in a monospace grid, one
// line per row, each character in its column; a run of one style is one
// element, so that the browser's search finds its words.

#include <set>

#include "qzview/render.h"
#include "qzview/row.h"
#include "qzview/sections.h"
#include "qzview/style.h"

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

// The length of the well-formed UTF-8 sequence at s[i] (ASCII control
// characters not counted as text); 0 where there is none.
size_t sequenceAt(std::string_view s, size_t i)
{
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b >= 0x20 && b < 0x7F ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
            return 0;
    return n;
}

// Text from outside the rows (the title, the document header) escaped,
// with every byte that is not part of well-formed text shown as U+FFFD.
std::string cleaned(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceAt(s, i);
        if (n == 0) {
            out += "\uFFFD";
            ++i;
        } else {
            appendEscaped(out, s.substr(i, n));
            i += n;
        }
    }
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

// The state of one page: the notes it holds, which note references and
// notes already carry their anchor.
struct PageState {
    std::set<char> notes;
    std::set<char> anchoredRefs;
    std::set<char> anchoredNotes;
    Damage damage;
};

// A note mark links to its note, and a mark inside a note back to the first
// reference; a mark with nothing to reach is shown without a link.
void appendNoteMark(std::string& out, const Piece& p, bool inNote, PageState& page)
{
    std::string id = escaped(std::string(1, p.id));
    if (inNote ? !page.anchoredRefs.count(p.id) : !page.notes.count(p.id)) {
        out += "<span class=\"ref\">" + id + "</span>";
        return;
    }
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
            std::string_view name = mappedSlotName(p.slot);
            out += "<span class=\"" + std::string(cls) + "\"";
            if (!name.empty())
                out += " title=\"" + std::string(name) + "\"";
            out += ">";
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

// Reads a row line and appends it as one line of the grid; script rows that
// show nothing are left out.
void appendRow(std::string& out, std::string_view rowLine, FontState& font, bool inNote, PageState& page)
{
    size_t start = out.size();
    out += "<div class=\"" + std::string(rowClass(placeOf(rowLine))) + "\">";
    Row row = readRowLine(rowLine, font, [&](const Piece& p) { appendPiece(out, p, inNote, page); });
    page.damage.unreadable += row.unreadable;
    if (row.place != RowPlace::Base && row.blank) {
        out.resize(start);
        return;
    }
    out += "</div>\n";
    if (row.pageEnd)
        out += "<hr class=\"page\" title=\"page end\">\n";
}

void appendGrid(std::string& out, const Section& s, PageState& page)
{
    bool inNote = s.kind == SectionKind::Note;
    FontState font;
    out += "<div class=\"grid\">\n";
    forEachLine(s.body, [&](std::string_view line) { appendRow(out, line, font, inNote, page); });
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
    if (s.kind == SectionKind::Note && page.anchoredRefs.count(s.label))
        out += " <a class=\"back\" href=\"#" + refAnchor(s.label) + "\">back to the text</a>";
    out += "</h2>\n";
    appendGrid(out, s, page);
    out += "</section>\n";
}

void appendSettings(std::string& out, const DocumentHeader& h)
{
    out += "<table class=\"settings\">\n<caption>Document header</caption>\n";
    out += "<tr><th>first line</th><td>" + cleaned(h.firstLine) + "</td></tr>\n";
    for (const FontDeclaration& f : h.fonts)
        out += "<tr><th>font " + cleaned(std::string_view(&f.slot, 1)) + "</th><td>" + cleaned(f.name) + "</td></tr>\n";
    for (const PageSetting& p : h.settings)
        out += "<tr><th>" + cleaned(p.key) + "</th><td>" + cleaned(p.value) + "</td></tr>\n";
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
    std::string& out = r.output;
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + cleaned(title) +
           "</title>\n<style>\n" + std::string(styleSheet()) + "</style>\n</head>\n<body>\n";
    out += "<h1>" + cleaned(title) + "</h1>\n";
    appendSettings(out, o.header);
    size_t damageAt = out.size();
    PageState page;
    for (const Section& s : o.sections)
        if (s.kind == SectionKind::Note)
            page.notes.insert(s.label);
    for (const Section* s : showingOrder(o))
        appendSection(out, *s, page);
    out += "</body>\n</html>\n";
    r.message = page.damage.message();
    if (!r.message.empty())
        out.insert(damageAt, "<p class=\"damage\">" + escaped(r.message) + ".</p>\n");
    return r;
}

}  // namespace qzview
