// The reading view: the document as a person reads it. The main text is cut
// into its pages at the page ends; each page shows the header that applies
// to it at the top, then its paragraphs (the rows of a paragraph joined
// where the document has soft returns, raised and lowered text inline), the
// notes its marks refer to, and the footer that applies at the foot. Rows
// with tabs, alignment marks, wide gaps or line-drawing characters stand as
// aligned columns instead.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "qzview/html_parts.h"
#include "qzview/row.h"
#include "qzview/sections.h"
#include "qzview/views.h"
#include "text/html.h"

namespace qzview {

namespace {

constexpr char lineDrawSlot = '8';
constexpr int widestProseGap = 3;  // a wider run of blanks inside a row lines up columns

// One column of a row, kept small: a long document has millions.
struct Cell {
    PieceKind kind = PieceKind::Text;
    char slot = '1';
    char id = 0;
    uint8_t size = 0;
    std::array<char, 4> bytes{};  // one character (UTF-8); an unreadable piece's bytes

    Cell(PieceKind kind, char slot, std::string_view text, char id) : kind(kind), slot(slot), id(id)
    {
        size = static_cast<uint8_t>(std::min(text.size(), bytes.size()));
        std::copy_n(text.begin(), size, bytes.begin());
    }
    std::string_view text() const { return {bytes.data(), size}; }
    bool blank() const { return kind == PieceKind::Text && (text() == " " || text() == "\u00A0"); }
};

struct CellRow {
    std::vector<Cell> cells;
    bool paragraphEnd = false;
    bool pageEnd = false;

    bool blank() const
    {
        for (const Cell& c : cells)
            if (!c.blank())
                return false;
        return true;
    }
    int leadingBlanks() const
    {
        int n = 0;
        while (n < static_cast<int>(cells.size()) && cells[static_cast<size_t>(n)].blank())
            ++n;
        return n;
    }
    // The columns up to the last one that is not blank.
    int width() const
    {
        int n = static_cast<int>(cells.size());
        while (n > 0 && cells[static_cast<size_t>(n - 1)].blank())
            --n;
        return n;
    }
};

// A base row with the script rows of its line block, nearest first.
struct LineBlock {
    CellRow base;
    std::vector<CellRow> above;
    std::vector<CellRow> below;
};

// The length of the UTF-8 sequence that begins with the byte b.
size_t sequenceLength(unsigned char b) { return b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4; }

CellRow readCells(std::string_view line, FontState& font, Damage& damage)
{
    CellRow r;
    Row row = readRowLine(line, font, [&r](const Piece& p) {
        if (p.kind != PieceKind::Text) {
            r.cells.emplace_back(p.kind, p.slot, p.text, p.id);
            return;
        }
        for (size_t i = 0; i < p.text.size();) {
            size_t n = std::min(sequenceLength(static_cast<unsigned char>(p.text[i])), p.text.size() - i);
            r.cells.emplace_back(PieceKind::Text, p.slot, std::string_view(p.text).substr(i, n), 0);
            i += n;
        }
    });
    damage.unreadable += row.unreadable;
    r.paragraphEnd = row.paragraphEnd;
    r.pageEnd = row.pageEnd;
    return r;
}

// The line blocks of a section: rows above gather until their base row,
// rows below join the base row before them; script rows that show nothing
// are left out.
std::vector<LineBlock> readBlocks(std::string_view body, Damage& damage)
{
    std::vector<LineBlock> blocks;
    std::vector<CellRow> above;
    FontState font;
    forEachLine(body, [&](std::string_view line) {
        RowPlace place = placeOf(line);
        CellRow r = readCells(line, font, damage);
        if (place == RowPlace::Base) {
            blocks.push_back({std::move(r), {above.rbegin(), above.rend()}, {}});
            above.clear();
        } else if (!r.blank() && place == RowPlace::Above) {
            above.push_back(std::move(r));
        } else if (!r.blank()) {
            if (blocks.empty())
                blocks.emplace_back();
            blocks.back().below.push_back(std::move(r));
        }
    });
    if (!above.empty())
        blocks.push_back({{}, {above.rbegin(), above.rend()}, {}});
    return blocks;
}

using Paragraph = std::vector<const LineBlock*>;

struct Page {
    std::vector<Paragraph> paragraphs;
};

bool hasScripts(const Paragraph& p)
{
    for (const LineBlock* b : p)
        if (!b->above.empty() || !b->below.empty())
            return true;
    return false;
}

bool isBlank(const Paragraph& p)
{
    for (const LineBlock* b : p)
        if (!b->base.blank())
            return false;
    return !hasScripts(p);
}

// A row whose columns matter: it holds a tab or alignment mark, line-drawing
// characters, or a gap of blanks wider than prose has.
bool isColumnar(const CellRow& r)
{
    int gap = 0;
    bool seenText = false;
    for (const Cell& c : r.cells) {
        if (c.kind == PieceKind::Tab || c.kind == PieceKind::Align)
            return true;
        if (c.kind == PieceKind::Text && c.slot == lineDrawSlot && !c.blank())
            return true;
        if (c.blank()) {
            ++gap;
            continue;
        }
        if (seenText && gap > widestProseGap)
            return true;
        seenText = true;
        gap = 0;
    }
    return false;
}

bool isColumnar(const Paragraph& p)
{
    for (const LineBlock* b : p)
        if (isColumnar(b->base))
            return true;
    return false;
}

// Cuts line blocks into paragraphs at paragraph ends and into pages at page
// ends; a last page that shows nothing is dropped.
std::vector<Page> pagesOf(const std::vector<LineBlock>& blocks)
{
    std::vector<Page> pages(1);
    Paragraph current;
    for (const LineBlock& b : blocks) {
        current.push_back(&b);
        if (b.base.paragraphEnd || b.base.pageEnd) {
            pages.back().paragraphs.push_back(std::move(current));
            current.clear();
        }
        if (b.base.pageEnd)
            pages.emplace_back();
    }
    if (!current.empty())
        pages.back().paragraphs.push_back(std::move(current));
    bool lastShowsNothing = true;
    for (const Paragraph& p : pages.back().paragraphs)
        lastShowsNothing = lastShowsNothing && isBlank(p);
    if (pages.size() > 1 && lastShowsNothing)
        pages.pop_back();
    return pages;
}

// The left margin of a section: the fewest blanks a paragraph of text begins with.
int marginOf(const std::vector<Page>& pages)
{
    std::optional<int> margin;
    for (const Page& page : pages)
        for (const Paragraph& p : page.paragraphs)
            if (!p.front()->base.blank())
                margin = std::min(margin.value_or(p.front()->base.leadingBlanks()), p.front()->base.leadingBlanks());
    return margin.value_or(0);
}

std::string anchorId(std::string_view kind, char id, int occurrence)
{
    return std::string(kind) + "-" + std::to_string(static_cast<unsigned char>(id)) + "-" + std::to_string(occurrence);
}

// Note marks and their notes: the k-th mark of the text with an identifier
// refers to the k-th note with it, and that note's own mark leads back.
struct NoteLinks {
    std::map<char, int> notesWithId;  // how many notes have each identifier
    std::map<char, int> marksSeen;    // marks of the text met so far
    std::vector<std::pair<char, int>> referredOnPage;
};

// Where text is being rendered: which note marks become links.
struct Context {
    enum Kind { text, headerFooter, note } kind = text;
    char noteId = 0;         // in a note: its identifier
    int noteOccurrence = 0;  // and which note of that identifier it is
    bool noteReferred = false;
    bool backLinkMade = false;
};

// Writes the cells of one paragraph as HTML: runs of one slot as one
// element, script text inline, note marks as links.
class Emitter {
public:
    Emitter(std::string& out, NoteLinks& links, Context& context, bool columnar)
        : out_(out), links_(links), context_(context), columnar_(columnar)
    {
    }
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;
    ~Emitter() { flush(); }

    void cell(const Cell& c)
    {
        switch (c.kind) {
        case PieceKind::Text:
            if (!run_.empty() && runSlot_ != c.slot)
                flush();
            runSlot_ = c.slot;
            run_ += c.text();
            break;
        case PieceKind::Tab: text(columnar_ ? " " : " \u2003"); break;
        case PieceKind::Align: text(columnar_ ? " " : ""); break;
        case PieceKind::NoteMark: flush(); noteMark(c.id, raised_ == 0); break;
        case PieceKind::Unreadable: flush(); appendUnreadable(out_, c.text()); break;
        }
    }

    void text(std::string_view s)
    {
        if (!run_.empty() && runSlot_ != '1')
            flush();
        runSlot_ = '1';
        run_ += s;
    }

    // Script text: raised (sup) or lowered (sub).
    void script(const std::vector<const Cell*>& cells, bool raisedRow)
    {
        flush();
        out_ += raisedRow ? "<sup>" : "<sub>";
        ++raised_;
        for (const Cell* c : cells)
            cell(*c);
        flush();
        --raised_;
        out_ += raisedRow ? "</sup>" : "</sub>";
    }

    void flush()
    {
        if (!run_.empty())
            appendTextRun(out_, runSlot_, run_);
        run_.clear();
    }

private:
    void noteMark(char id, bool raise)
    {
        std::string shown = qz::htmlEscaped(std::string(1, id));
        std::string mark = "<span class=\"ref\">" + shown + "</span>";
        if (context_.kind == Context::text) {
            int k = ++links_.marksSeen[id];
            if (k <= links_.notesWithId[id]) {
                mark = "<a class=\"ref\" id=\"" + anchorId("ref", id, k) + "\" href=\"#" + anchorId("note", id, k) +
                       "\" title=\"note " + shown + "\">" + shown + "</a>";
                links_.referredOnPage.emplace_back(id, k);
            }
        } else if (context_.kind == Context::note && context_.noteReferred && !context_.backLinkMade &&
                   id == context_.noteId) {
            context_.backLinkMade = true;
            mark = "<a class=\"ref\" href=\"#" + anchorId("ref", id, context_.noteOccurrence) +
                   "\" title=\"back to the text\">" + shown + "</a>";
        }
        out_ += raise ? "<sup>" + mark + "</sup>" : mark;
    }

    std::string& out_;
    NoteLinks& links_;
    Context& context_;
    bool columnar_;
    std::string run_;
    char runSlot_ = '1';
    int raised_ = 0;
};

// A run of script text and the base column it belongs to.
struct Attached {
    int column;
    bool raised;
    std::vector<const Cell*> cells;
};

// The script runs of a block, each at the column of the base row it stands
// over. A row the writer split off a long line keeps the script columns of
// the whole line, so a run past the row's end is moved back by the width of
// the row before it.
std::vector<Attached> attachScripts(const LineBlock& b, int widthBefore)
{
    std::vector<Attached> runs;
    auto gather = [&](const CellRow& r, bool raised) {
        for (size_t i = 0; i < r.cells.size(); ++i) {
            if (r.cells[i].blank())
                continue;
            Attached a{static_cast<int>(i), raised, {}};
            for (; i < r.cells.size() && !r.cells[i].blank(); ++i)
                a.cells.push_back(&r.cells[i]);
            int size = static_cast<int>(b.base.cells.size());
            if (a.column >= size && widthBefore > 0 && a.column - widthBefore >= 0 && a.column - widthBefore <= size)
                a.column -= widthBefore;
            runs.push_back(std::move(a));
        }
    };
    for (const CellRow& r : b.above)
        gather(r, true);
    for (const CellRow& r : b.below)
        gather(r, false);
    std::stable_sort(runs.begin(), runs.end(), [](const Attached& x, const Attached& y) { return x.column < y.column; });
    return runs;
}

// Writes the base cells from..to of a block with its script runs: a run
// over a blank takes the blank's place, a run over a character follows it,
// runs outside the range stand at its start or end.
void appendBlock(Emitter& e, const LineBlock& b, int from, int to, int widthBefore)
{
    std::vector<Attached> runs = attachScripts(b, widthBefore);
    size_t next = 0;
    for (; next < runs.size() && runs[next].column < from; ++next)
        e.script(runs[next].cells, runs[next].raised);
    for (int col = from; col < to; ++col) {
        const Cell& c = b.base.cells[static_cast<size_t>(col)];
        bool over = next < runs.size() && runs[next].column == col;
        if (!(over && c.blank()))
            e.cell(c);
        for (; next < runs.size() && runs[next].column == col; ++next)
            e.script(runs[next].cells, runs[next].raised);
    }
    for (; next < runs.size(); ++next)
        e.script(runs[next].cells, runs[next].raised);
}

// Where a paragraph stands: the indent of its rows after the first (of its
// only row when it has one), and how far its first row stands in or out
// from them.
std::string proseStyle(const Paragraph& p, int margin)
{
    std::vector<int> leads;
    for (const LineBlock* b : p)
        if (!b->base.blank())
            leads.push_back(b->base.leadingBlanks() - margin);
    if (leads.empty())
        return {};
    int left = std::max(0, leads.size() > 1 ? leads[1] : leads[0]);
    int first = std::max(0, leads[0]) - left;
    std::string style;
    if (left > 0)
        style += "margin-left:" + std::to_string(left) + "ch;";
    if (first != 0)
        style += "text-indent:" + std::to_string(first) + "ch;";
    return style.empty() ? std::string() : " style=\"" + style.substr(0, style.size() - 1) + "\"";
}

// A paragraph of text: its rows joined, their indents kept.
void appendProse(std::string& out, const Paragraph& p, int margin, NoteLinks& links, Context& context)
{
    out += "<p" + proseStyle(p, margin) + ">";
    {
        Emitter e(out, links, context, false);
        int widthBefore = 0;
        bool written = false;
        for (const LineBlock* b : p) {
            const CellRow& base = b->base;
            if (base.blank() && b->above.empty() && b->below.empty())
                continue;
            if (written)
                e.text(" ");
            appendBlock(e, *b, base.leadingBlanks(), base.width(), widthBefore);
            widthBefore = static_cast<int>(base.cells.size());
            written = true;
        }
    }
    out += "</p>\n";
}

// Paragraphs whose columns matter: one line per row, in a monospace block.
void appendColumns(std::string& out, const std::vector<const Paragraph*>& group, int margin, NoteLinks& links,
                   Context& context)
{
    out += "<div class=\"cols\">\n";
    for (const Paragraph* p : group) {
        int widthBefore = 0;
        for (const LineBlock* b : *p) {
            out += "<div>";
            {
                Emitter e(out, links, context, true);
                appendBlock(e, *b, std::min(margin, b->base.leadingBlanks()), b->base.width(), widthBefore);
            }
            out += "</div>\n";
            widthBefore = static_cast<int>(b->base.cells.size());
        }
    }
    out += "</div>\n";
}

// The paragraphs of a page or section: text as paragraphs, neighbouring
// columnar paragraphs as one block of columns, empty paragraphs left out.
void appendParagraphs(std::string& out, const std::vector<Paragraph>& paragraphs, int margin, NoteLinks& links,
                      Context& context)
{
    std::vector<const Paragraph*> columns;
    auto endColumns = [&] {
        if (!columns.empty())
            appendColumns(out, columns, margin, links, context);
        columns.clear();
    };
    for (const Paragraph& p : paragraphs) {
        if (isBlank(p)) {
            endColumns();
        } else if (isColumnar(p)) {
            columns.push_back(&p);
        } else {
            endColumns();
            appendProse(out, p, margin, links, context);
        }
    }
    endColumns();
}

// A whole section (a header, a footer, a note) as paragraphs.
std::string sectionHtml(const Section& s, NoteLinks& links, Context& context, Damage& damage)
{
    std::vector<LineBlock> blocks = readBlocks(s.body, damage);
    std::vector<Paragraph> paragraphs;
    for (Page& page : pagesOf(blocks))
        for (Paragraph& p : page.paragraphs)
            paragraphs.push_back(std::move(p));
    std::vector<Page> one{{paragraphs}};
    std::string out;
    appendParagraphs(out, paragraphs, marginOf(one), links, context);
    if (!s.closed)
        ++damage.unclosed;
    return out;
}

// The first page a header or footer applies to, by its page selector: "D"
// and "E" stand for the first page, a digit for its page.
int firstPageOf(char selector) { return selector >= '1' && selector <= '9' ? selector - '0' : 1; }

// The headers (or footers) of the document, each with the first page it
// applies to and its rendering; an empty one switches the kind off.
struct Running {
    int firstPage;
    std::string html;
};

std::vector<Running> runningSections(const Outline& o, SectionKind kind, NoteLinks& links, Damage& damage)
{
    std::vector<Running> out;
    for (const Section& s : o.sections) {
        if (s.kind != kind)
            continue;
        Context context;
        context.kind = Context::headerFooter;
        out.push_back({firstPageOf(s.label), sectionHtml(s, links, context, damage)});
    }
    std::stable_sort(out.begin(), out.end(), [](const Running& a, const Running& b) { return a.firstPage < b.firstPage; });
    return out;
}

// The rendering of the header or footer that applies to page n: the last
// one that starts on or before it.
const std::string* applying(const std::vector<Running>& running, int n)
{
    const std::string* found = nullptr;
    for (const Running& r : running)
        if (r.firstPage <= n)
            found = &r.html;
    return found != nullptr && !found->empty() ? found : nullptr;
}

struct NoteSection {
    const Section* section;
    int occurrence;
    bool shown = false;
};

void appendNote(std::string& out, NoteSection& n, bool referred, NoteLinks& links, Damage& damage)
{
    n.shown = true;
    Context context;
    context.kind = Context::note;
    context.noteId = n.section->label;
    context.noteOccurrence = n.occurrence;
    context.noteReferred = referred;
    std::string body = sectionHtml(*n.section, links, context, damage);
    out += "<div class=\"note\" id=\"" + anchorId("note", n.section->label, n.occurrence) + "\">";
    if (referred && !context.backLinkMade)
        out += "<a class=\"ref\" href=\"#" + anchorId("ref", n.section->label, n.occurrence) +
               "\" title=\"back to the text\">" + qz::htmlEscaped(std::string(1, n.section->label)) + "</a>";
    out += body + "</div>\n";
}

}  // namespace

Rendering renderReadingView(const Outline& o, std::string_view title)
{
    Rendering r;
    Damage damage;
    NoteLinks links;
    std::vector<NoteSection> notes;
    for (const Section& s : o.sections)
        if (s.kind == SectionKind::Note)
            notes.push_back({&s, ++links.notesWithId[s.label]});
    std::vector<Running> headers = runningSections(o, SectionKind::Header, links, damage);
    std::vector<Running> footers = runningSections(o, SectionKind::Footer, links, damage);

    std::vector<LineBlock> blocks;
    for (const Section& s : o.sections) {
        if (s.kind != SectionKind::Main && s.kind != SectionKind::Separator)
            continue;
        // The note separator is not shown (the notes have a rule of their
        // own), but what in it could not be read is told all the same.
        std::vector<LineBlock> more = readBlocks(s.body, damage);
        if (s.kind == SectionKind::Main)
            blocks.insert(blocks.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        if (!s.closed)
            ++damage.unclosed;
    }
    std::vector<Page> pages = pagesOf(blocks);
    int margin = marginOf(pages);

    std::string& out = r.output;
    out += pageStart(title, View::reading);
    size_t damageAt = out.size();
    for (size_t i = 0; i < pages.size(); ++i) {
        int n = static_cast<int>(i) + 1;
        out += "<article class=\"page\" id=\"page-" + std::to_string(n) + "\">\n";
        if (const std::string* h = applying(headers, n))
            out += "<header>\n" + *h + "</header>\n";
        links.referredOnPage.clear();
        Context context;
        appendParagraphs(out, pages[i].paragraphs, margin, links, context);
        if (!links.referredOnPage.empty()) {
            out += "<div class=\"notes\">\n";
            for (auto [id, k] : links.referredOnPage)
                for (NoteSection& note : notes)
                    if (note.section->label == id && note.occurrence == k && !note.shown)
                        appendNote(out, note, true, links, damage);
            out += "</div>\n";
        }
        if (const std::string* f = applying(footers, n))
            out += "<footer>\n" + *f + "</footer>\n";
        out += "<p class=\"pageno\">page " + std::to_string(n) + "</p>\n</article>\n";
    }
    std::string rest;
    for (NoteSection& note : notes)
        if (!note.shown)
            appendNote(rest, note, false, links, damage);
    if (!rest.empty())
        out += "<section class=\"notes\">\n<h2>Notes</h2>\n" + rest + "</section>\n";
    out += "<details class=\"header\"><summary>Document header</summary>\n";
    appendSettings(out, o.header);
    out += "</details>\n";
    out += pageEnd;
    r.message = damage.message();
    insertDamage(out, damageAt, r.message);
    return r;
}

}  // namespace qzview
