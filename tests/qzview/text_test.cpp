// The plain-text rendering of small hand-made documents: each case a
// document body (the lines after the first line) and the text it gives.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "qzview/render.h"

using qztest::crlfLines;

namespace {

// Compares whole renderings with text worked out by hand, one table entry per rule. The test puts
// the first line before an entry's body, renders it and expects success, an empty message and
// exactly the given text. An entry must therefore be well formed, closing line included, since
// damage would produce a message.
struct TextCase {
    const char* title;
    std::string body;
    std::string text;
};

std::string document(const std::string& body) { return "\\1qz\r\n" + body; }

// A bare \+ is an empty raised row and gives no line, whereas an empty base row gives an empty
// one. So "one" with a form feed, then a row holding only a form feed, gives one, a form feed
// line, an empty line and another form feed line. In the raised-row case three fixed blanks and a
// plain one make the four spaces between m and x. Sections stored before the main text come out
// after it, each behind a blank line and its title. In the last case the header ends while still
// in slot 7, yet the main text's a stays a.
const TextCase textCases[] = {
    {"an empty main text gives nothing", crlfLines({"\\="}), ""},
    {"fixed blanks are spaces and the paragraph mark is dropped",
     crlfLines({"\\+", "\\ \\ Hi\\,", "\\="}), "  Hi\n"},
    {"header lines are not text",
     crlfLines({"\\U1STANDARD", "\\U4BOLD", "\\pPL  132", "\\+", "Hi", "\\="}), "Hi\n"},
    {"font changes are dropped and a doubled backslash is one",
     crlfLines({"\\+", "a \\4bold\\1 c\\\\d", "\\="}), "a bold c\\d\n"},
    {"glyph slots are mapped and fall back to the character itself",
     crlfLines({"\\+", "caf\\5w\\1 \\7a\\1 \\8-\\1 \\3t\\1", "\\="}), "café α ─ t\n"},
    {"a hard space is a no-break space",
     crlfLines({"\\+", "a\\6t\\1b", "\\="}), "a\u00A0b\n"},
    {"the tab mark is a tab, the alignment mark nothing",
     crlfLines({"\\+", "a\\ \\[b 12\\].5", "\\="}), "a \tb 12.5\n"},
    {"a raised row stands on its own line above its base, empty script rows are left out",
     crlfLines({"\\+", "\\+   2", "m\\ \\ \\  x", "\\-", "\\="}), "   2\nm    x\n"},
    {"a lowered row stands below its base",
     crlfLines({"\\+", "H O", "\\- 2", "\\="}), "H O\n 2\n"},
    {"trailing blanks are trimmed, empty base rows kept",
     crlfLines({"\\+", "a \\ ", "\\+", "", "\\+", "b", "\\="}), "a\n\nb\n"},
    {"a page break is a form feed line",
     crlfLines({"\\+", "one\\/\f\\,", "\\+", "\f", "\\+", "two", "\\="}), "one\n\f\n\n\f\ntwo\n"},
    {"a note mark shows its identifier",
     crlfLines({"\\+    \\F!", "text", "\\="}), "    !\ntext\n"},
    {"sections follow the main text under a title line",
     crlfLines({"\\HD", "\\+", "Head", "\\=", "\\F2", "\\+", "Foot", "\\=", "\\N!", "\\+", "\\F!.Note", "\\=", "\\S",
                "\\+", "\\8--\\1\\,", "\\=", "\\+", "Main", "\\="}),
     "Main\n\n--- header D ---\nHead\n\n--- footer 2 ---\nFoot\n\n--- note ! ---\n!.Note\n\n--- note separator ---\n──\n"},
    {"a bare LF ends a line too", "\\+\nHi\n\\=\n", "Hi\n"},
    {"fonts start over in every section",
     crlfLines({"\\HD", "\\+", "\\7a", "\\=", "\\+", "a", "\\="}), "a\n\n--- header D ---\nα\n"},
};

class Text : public ::testing::TestWithParam<TextCase> {};

TEST_P(Text, RendersAsWorkedOut)
{
    qzview::Rendering r = qzview::renderText(document(GetParam().body));
    EXPECT_TRUE(r.ok);
    // An empty message proves that nothing in the entry was counted as unreadable or unclosed.
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.output, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Text, ::testing::ValuesIn(textCases));

}  // namespace
