// The glyph table: chosen readings, and agreement with docs/glyphs.md, which
// must list every slot character the converters' maps write.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "qzview/glyphs.h"
#include "perfconv/wp50/charset5.h"
#include "writer/writer.h"

namespace {

// Checks the glyph lookup from three sides. A hand-picked table fixes single readings, the tables
// parsed from the Markdown document must agree with the lookup, and the characters the converters
// can produce must appear in those parsed tables. The last two tests share the parser, so a change
// to the layout of the document's headings or rows has to be matched there.
struct GlyphCase {
    char slot;
    char ch;
    std::string_view glyph;
};

const GlyphCase glyphCases[] = {
    {'5', 'w', "é"},       {'5', 't', "ü"},      {'5', 'i', "ù"},  {'5', 'T', "Ü"}, {'5', 'O', "Ö"},
    {'5', '.', "ÿ"},       {'5', 'b', "ß"},      {'6', 't', "\u00A0"}, {'6', 'S', "§"}, {'7', 'a', "α"},
    {'7', 'b', "β"},       {'7', 'h', "η"},      {'7', 'W', "Ω"},  {'8', 'u', "┌"}, {'8', '-', "─"},
    {'8', 'L', "→"},       {'9', '+', "±"},      {'9', 'e', "∈"},  {'0', 'e', "√"},
    // Unmapped characters and the type-face slots show the character itself.
    {'5', '/', "/"},       {'1', 'a', "a"},      {'4', 't', "t"},  {'!', 'a', "a"}, {'2', '2', "2"},
    {'7', ' ', " "},
};

TEST(Glyphs, ChosenReadings)
{
    for (const GlyphCase& c : glyphCases)
        EXPECT_EQ(qzview::glyphOf(c.slot, c.ch), c.glyph) << c.slot << c.ch;
}

// The slot and character of each row of the document's tables, with the
// character it is shown as.
std::map<std::pair<char, char>, std::string> documentedGlyphs()
{
    std::ifstream in(std::string(QZ_SOURCE_DIR) + "/docs/glyphs.md");
    std::map<std::pair<char, char>, std::string> table;
    std::string line;
    // Zero means no slot is current. A heading that names no slot sets it back to zero, so the
    // rows below it are skipped.
    char slot = 0;
    while (std::getline(in, line)) {
        if (line.rfind("### ", 0) == 0) {
            size_t tick = line.find("(slot `");
            // The searched text is 7 characters long, so this is the character right after the
            // backtick: '5' in "(slot `5`)".
            slot = tick == std::string::npos ? 0 : line[tick + 7];
            continue;
        }
        // Data rows start with a code span; a table's title and rule rows do not, and fall out
        // here.
        if (slot == 0 || line.rfind("| `", 0) != 0)
            continue;
        size_t end = line.find(" | ", 2);
        std::string ch = line.substr(2, end - 2);
        // Strips the backticks, so `w` becomes w. A backtick as the character itself needs the
        // longer Markdown span and is matched whole.
        ch = ch == "`` ` ``" ? "`" : ch.substr(1, ch.size() - 2);
        // A bare bar would end the table cell, so Markdown writes it with a backslash.
        if (ch == "\\|")
            ch = "|";
        size_t start = end + 3;
        // Relies on a further column: the cell ends at the next " | ", and without one the rest of
        // the line would be taken.
        std::string shown = line.substr(start, line.find(" | ", start) - start);
        if (shown == "(no-break space)")
            shown = "\u00A0";
        if (size_t itself = shown.find(" (itself)"); itself != std::string::npos)
            shown = shown.substr(0, itself);
        // Undoes a Markdown escape such as \*. A lone backslash has size 1 and stays.
        if (shown.size() == 2 && shown[0] == '\\')
            shown = shown.substr(1);
        if (ch.size() == 1)
            table[{slot, ch[0]}] = shown;
    }
    return table;
}

TEST(Glyphs, TheCodeShowsWhatTheDocumentSays)
{
    auto table = documentedGlyphs();
    // Without this, a missing or misread document would give an empty table and the loop would
    // pass without checking anything.
    ASSERT_GT(table.size(), 300u);
    for (const auto& [key, shown] : table)
        EXPECT_EQ(qzview::glyphOf(key.first, key.second), shown) << key.first << key.second;
}

void expectDocumented(const std::map<std::pair<char, char>, std::string>& table, const qz::extendedPCcharacter& e,
                      const std::string& where)
{
    // Slots without a mapping show the character itself and blanks need no entry, so neither has
    // to be documented.
    char slot = qz::slotChar(e.font);
    if (!qzview::isMappedSlot(slot) || e.ch == ' ')
        return;
    EXPECT_TRUE(table.count({slot, e.ch})) << where << " writes " << slot << e.ch;
}

TEST(Glyphs, EveryMappedCharacterTheConvertersWriteIsDocumented)
{
    auto table = documentedGlyphs();
    // An int counter, since a uint8_t could never reach 256 and the loop would not end.
    for (int code = 0; code < 256; ++code)
        expectDocumented(table, qz::extendedPCchar(static_cast<uint8_t>(code)), "PC " + std::to_string(code));
    // The result is dereferenced unchecked, so the lookup must give a value for every number in
    // sets 0 to 8.
    for (int set = 0; set <= 8; ++set)
        for (int n = 0; n < 256; ++n)
            expectDocumented(table, *perfconv::ext5char(set, static_cast<uint8_t>(n)),
                             "WP " + std::to_string(set) + "," + std::to_string(n));
}

}  // namespace
