#pragma once
// The outline of a Quazel document: its header (first line, font
// declarations, page settings) and its sections, each a list of row lines.

#include <string>
#include <string_view>
#include <vector>

namespace qzview {

struct FontDeclaration {
    char slot;
    std::string_view name;
};

struct PageSetting {
    std::string_view key;    // two letters
    std::string_view value;  // as written, blanks trimmed
};

struct DocumentHeader {
    std::string_view firstLine;
    std::vector<FontDeclaration> fonts;
    std::vector<PageSetting> settings;
};

enum class SectionKind { Main, Header, Footer, Note, Separator };

struct Section {
    SectionKind kind = SectionKind::Main;
    char label = 0;         // the page selector of a header or footer, the identifier of a note
    std::string_view body;  // its row lines with their line ends
    bool closed = false;    // ended by its "\=" line
};

struct Outline {
    bool ok = false;
    std::string error;  // why the document could not be read, when !ok
    DocumentHeader header;
    std::vector<Section> sections;
};

// Splits the document into its header and sections. Lines end with CR LF;
// a bare LF is taken as a line end too.
Outline readOutline(std::string_view document);

// The next line of `rest` (without its line end); `rest` moves past it.
std::string_view takeLine(std::string_view& rest);

// Calls `f` with every line of a section's body, in order.
template <class F>
void forEachLine(std::string_view body, F&& f)
{
    while (!body.empty())
        f(takeLine(body));
}

}  // namespace qzview
