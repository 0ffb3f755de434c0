// The page view: one self-contained file (inline style sheet, no scripts,
// no outside references). Each section's rows stand in a monospace grid, one
// line per row, each character in its column; a row too long for the window
// wraps with its continuation at the row's indent, and a row that the
// writer split off a long line stands at that line's indent, as printed. A
// run of one style is one element, so that the browser's search finds its
// words.

#include <algorithm>
#include <set>

#include "qzview/html_parts.h"
#include "qzview/row.h"
#include "qzview/sections.h"
#include "qzview/views.h"
#include "text/html.h"

namespace qzview {

namespace {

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
    std::string id = qz::htmlEscaped(std::string(1, p.id));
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
    case PieceKind::Text: appendTextRun(out, p.slot, p.text); break;
    case PieceKind::Tab: out += "<span class=\"tab\" title=\"tab\">\u2192</span>"; break;
    case PieceKind::Align: out += "<span class=\"align\" title=\"alignment mark\">\u00B7</span>"; break;
    case PieceKind::NoteMark: appendNoteMark(out, p, inNote, page); break;
    case PieceKind::Unreadable: appendUnreadable(out, p.text); break;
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

// The blanks a row line begins with (fixed blanks and plain ones).
int leadingBlanks(std::string_view line)
{
    int n = 0;
    for (size_t i = 0; i < line.size();) {
        if (line[i] == ' ') {
            ++i;
        } else if (line.substr(i, 2) == "\\ ") {
            i += 2;
        } else {
            break;
        }
        ++n;
    }
    return n;
}

// Where the rows of a section stand: the indent of the last line that the
// writer began (a split-off continuation keeps it).
struct Indent {
    int lineIndent = 0;
    bool lineOpen = false;  // the last base row did not end its paragraph
};

// The style of a row: wrapped rows go on at the row's own indent; a base
// row that continues a line split by the writer (it begins with the plain
// blank of the break, not with the margin's fixed blanks) moves to that
// line's indent.
std::string rowStyle(std::string_view line, RowPlace place, Indent& indent)
{
    std::string_view text = place == RowPlace::Base ? line : line.substr(2);
    int own = leadingBlanks(text);
    int shift = 0;
    if (place == RowPlace::Base) {
        bool continuation = indent.lineOpen && !text.empty() && text[0] == ' ' && own < indent.lineIndent;
        if (continuation)
            shift = indent.lineIndent - own;
        else
            indent.lineIndent = own;
    }
    // The indent of a wrapped row's continuation stops where it would leave
    // too little of a narrow window for the text.
    constexpr int widestIndent = 40;
    int hanging = std::min(own, widestIndent);
    int padding = std::min(hanging + shift, widestIndent);
    if (padding == 0)
        return {};
    return " style=\"padding-left:" + std::to_string(padding) + "ch;text-indent:-" + std::to_string(hanging) +
           "ch\"";
}

// Reads a row line and appends it as one line of the grid; script rows that
// show nothing are left out.
void appendRow(std::string& out, std::string_view rowLine, FontState& font, bool inNote, PageState& page,
               Indent& indent)
{
    size_t start = out.size();
    RowPlace place = placeOf(rowLine);
    out += "<div class=\"" + std::string(rowClass(place)) + "\"" + rowStyle(rowLine, place, indent) + ">";
    Row row = readRowLine(rowLine, font, [&](const Piece& p) { appendPiece(out, p, inNote, page); });
    page.damage.unreadable += row.unreadable;
    if (row.place == RowPlace::Base)
        indent.lineOpen = !row.paragraphEnd && !row.pageEnd;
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
    Indent indent;
    out += "<div class=\"grid\">\n";
    forEachLine(s.body, [&](std::string_view line) { appendRow(out, line, font, inNote, page, indent); });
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
    case SectionKind::Header: return "Header, page selector " + qz::htmlEscaped(std::string(1, s.label));
    case SectionKind::Footer: return "Footer, page selector " + qz::htmlEscaped(std::string(1, s.label));
    case SectionKind::Note: return "Note " + qz::htmlEscaped(std::string(1, s.label));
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

}  // namespace

Rendering renderPageView(const Outline& o, std::string_view title)
{
    Rendering r;
    std::string& out = r.output;
    out += pageStart(title, View::page);
    appendSettings(out, o.header);
    size_t damageAt = out.size();
    PageState page;
    for (const Section& s : o.sections)
        if (s.kind == SectionKind::Note)
            page.notes.insert(s.label);
    for (const Section* s : showingOrder(o))
        appendSection(out, *s, page);
    out += pageEnd;
    r.message = page.damage.message();
    insertDamage(out, damageAt, r.message);
    return r;
}

Rendering renderHtml(std::string_view document, std::string_view title, View view)
{
    Outline o = readOutline(document);
    if (!o.ok) {
        Rendering r;
        r.ok = false;
        r.message = o.error;
        return r;
    }
    return view == View::page ? renderPageView(o, title) : renderReadingView(o, title);
}

}  // namespace qzview
