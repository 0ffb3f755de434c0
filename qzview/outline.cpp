// Reading a Quazel document into its header and sections. Only the line
// structure is read here; the rows' escapes are read by the row reader.

#include "qzview/outline.h"

namespace qzview {

namespace {

constexpr std::string_view firstLineMark = "\\1qz";
constexpr std::string_view sectionEnd = "\\=";

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Reads the font declarations and page settings after the first line;
// `rest` is left at the first line of text.
void readHeaderLines(std::string_view& rest, DocumentHeader& header)
{
    while (!rest.empty()) {
        std::string_view probe = rest;
        std::string_view line = takeLine(probe);
        if (startsWith(line, "\\U") && line.size() >= 3)
            header.fonts.push_back({line[2], line.substr(3)});
        else if (startsWith(line, "\\p") && line.size() >= 4)
            header.settings.push_back({line.substr(2, 2), trimBlanks(line.substr(4))});
        else
            return;
        rest = probe;
    }
}

// The section that a line opens when it stands where a section begins: a
// header or footer line with a printable page selector, a note-start line
// with a printable identifier, the note separator line, or (any other line)
// the first row of the main text.
Section sectionOpenedBy(std::string_view line, bool& consumed)
{
    Section s;
    consumed = true;
    if (line.size() == 3 && line[0] == '\\' && (line[1] == 'H' || line[1] == 'F' || line[1] == 'N') &&
        line[2] > ' ' && line[2] < 0x7F) {
        s.kind = line[1] == 'H' ? SectionKind::Header : line[1] == 'F' ? SectionKind::Footer : SectionKind::Note;
        s.label = line[2];
    } else if (line == "\\S") {
        s.kind = SectionKind::Separator;
    } else {
        s.kind = SectionKind::Main;
        consumed = false;
    }
    return s;
}

// The bytes from `start` up to `end`.
std::string_view span(const char* start, const char* end)
{
    return {start, static_cast<size_t>(end - start)};
}

void readSections(std::string_view rest, std::vector<Section>& sections)
{
    bool open = false;
    while (!rest.empty()) {
        const char* lineStart = rest.data();
        std::string_view line = takeLine(rest);
        if (!open) {
            bool consumed = false;
            sections.push_back(sectionOpenedBy(line, consumed));
            open = true;
            const char* start = consumed ? rest.data() : lineStart;
            sections.back().body = span(start, start);
            if (consumed)
                continue;
        }
        Section& s = sections.back();
        if (line == sectionEnd) {
            s.closed = true;
            open = false;
        } else {
            s.body = span(s.body.data(), rest.data());
        }
    }
}

}  // namespace

std::string_view takeLine(std::string_view& rest)
{
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r' && end != std::string_view::npos)
        line.remove_suffix(1);
    return line;
}

Outline readOutline(std::string_view document)
{
    Outline o;
    std::string_view rest = document;
    std::string_view first = takeLine(rest);
    if (!startsWith(first, firstLineMark)) {
        o.error = document.empty() ? "the document is empty" : "not a Quazel document: it does not begin with \\1qz";
        return o;
    }
    o.ok = true;
    o.header.firstLine = first;
    readHeaderLines(rest, o.header);
    readSections(rest, o.sections);
    return o;
}

}  // namespace qzview
