// The page view of a small hand-made document: the pieces it must hold,
// escaped, in their order, and nothing it may not hold (in either view).

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "qzview/render.h"

using qztest::crlfLines;

namespace {

// Renders one small document to a page and searches the result for exact fragments of markup. The
// sample puts its header and note before the main text, while the expected pieces have the main
// text first, so the reordering is tested too. Two further tests use documents of their own to pin
// down when a note mark becomes a link. The 33 in the anchors is the character code of the note
// identifier "!".
const std::string sample = crlfLines({
    "\\1qz", "\\U1STANDARD", "\\pPL  132",
    "\\HD", "\\+", "Head <&>", "\\=",
    "\\N!", "\\+", "\\F!.Note text", "\\=",
    "\\+    \\F!", "a \\4bold words\\1 \\5w\\1\\[x\\/\f\\,", "\\- 2", "\\=",
});

std::string page() { return qzview::renderHtml(sample, "t <1>", qzview::View::page).output; }

// The pieces of the page, in the order they must stand.
const char* const pieces[] = {
    "<!DOCTYPE html>",
    "<meta charset=\"utf-8\">",
    "<title>t &lt;1&gt;</title>",
    "<style>",
    "<tr><th>first line</th><td>\\1qz</td></tr>",
    "<tr><th>font 1</th><td>STANDARD</td></tr>",
    "<tr><th>PL</th><td>132</td></tr>",
    "<h2>Main text</h2>",
    "<div class=\"l up\" style=\"padding-left:4ch;text-indent:-4ch\">    <a class=\"ref\" id=\"ref-33\" href=\"#note-33\" title=\"note !\">!</a></div>",
    ("<div class=\"l b\">a <span class=\"bd\">bold words</span> <span class=\"fo\" title=\"FOREIGN\">é</span>"
     "<span class=\"tab\" title=\"tab\">\u2192</span>x</div>"),
    "<hr class=\"page\" title=\"page end\">",
    "<div class=\"l dn\" style=\"padding-left:1ch;text-indent:-1ch\"> 2</div>",
    "<section class=\"box hf\">\n<h2>Header, page selector D</h2>",
    "<div class=\"l b\">Head &lt;&amp;&gt;</div>",
    "<section class=\"box note\" id=\"note-33\">\n<h2>Note ! <a class=\"back\" href=\"#ref-33\">back to the text</a></h2>",
    "<div class=\"l b\"><a class=\"ref\" href=\"#ref-33\" title=\"back to the text\">!</a>.Note text</div>",
    "</html>\n",
};

TEST(Html, HoldsItsPiecesInOrder)
{
    std::string p = page();
    size_t at = 0;
    for (const char* piece : pieces) {
        // Each search starts where the previous piece was found, so a piece that occurs only
        // earlier in the page counts as missing. The assertion stops at the first failure, because
        // a failed position is no use as the next start.
        size_t found = p.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece;
        at = found;
    }
}

TEST(Html, FetchesAndRunsNothing)
{
    for (qzview::View view : {qzview::View::page, qzview::View::reading}) {
        std::string p = qzview::renderHtml(sample, "t", view).output;
        for (const char* banned : {"<script", "http:", "https:", "src=", "<link", "@import", "url("})
            EXPECT_EQ(p.find(banned), std::string::npos) << banned;
    }
}

// A row longer than the window wraps with its continuation at the row's
// indent; a row the writer split off a long line stands at that line's
// indent (it begins with the plain blank of the break).
TEST(Html, WrappedAndSplitRowsKeepTheirIndent)
{
    std::string p = qzview::renderHtml(crlfLines({"\\1qz", "\\+", "\\ \\ \\ long", "\\+", " rest\\,", "\\="}), "t",
                                       qzview::View::page)
                        .output;
    EXPECT_NE(p.find("<div class=\"l b\" style=\"padding-left:3ch;text-indent:-3ch\">   long</div>"), std::string::npos) << p;
    EXPECT_NE(p.find("<div class=\"l b\" style=\"padding-left:3ch;text-indent:-1ch\"> rest</div>"), std::string::npos) << p;
}

// The bare \+ lines that open the sample's header and note are empty raised rows, and they must
// not become empty boxes.
TEST(Html, EmptyScriptRowsAreLeftOut)
{
    std::string p = page();
    EXPECT_EQ(p.find("<div class=\"l up\"></div>"), std::string::npos);
}

TEST(Html, OnlyTheFirstReferenceCarriesTheAnchor)
{
    std::string p = qzview::renderHtml(
        crlfLines({"\\1qz", "\\N!", "\\+", "n", "\\=", "\\+\\F!", "a", "\\+ \\F!", "b", "\\="}), "t", qzview::View::page)
                        .output;
    EXPECT_EQ(qztest::occurrences(p, "id=\"ref-33\""), 1u);
    EXPECT_EQ(qztest::occurrences(p, "href=\"#note-33\""), 2u);
}

TEST(Html, MarksWithNothingToReachAreNotLinks)
{
    std::string p = qzview::renderHtml(crlfLines({"\\1qz", "\\N\"", "\\+", "\\F\"n", "\\=", "\\+\\F!", "a", "\\="}), "t",
                                       qzview::View::page)
                        .output;
    EXPECT_NE(p.find("<span class=\"ref\">!</span>"), std::string::npos);
    EXPECT_NE(p.find("<span class=\"ref\">&quot;</span>n"), std::string::npos);
    EXPECT_EQ(p.find("<a "), std::string::npos);
}

}  // namespace

// The page declares UTF-8: an overlong form in the title or the document
// header (C0 AF, a slash written in two bytes) is no text, in either view.
TEST(Html, OverlongFormsInTheTitleAndHeaderBecomeReplacementCharacters)
{
    const std::string doc = crlfLines({"\\1qz \xC0\xAF", "\\U1STANDARD", "\\+", "x", "\\="});
    for (qzview::View view : {qzview::View::page, qzview::View::reading}) {
        qzview::Rendering r = qzview::renderHtml(doc, "a\xC0\xAF" "b", view);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.output.find('\xC0'), std::string::npos);
        EXPECT_NE(r.output.find("<title>a\xEF\xBF\xBD\xEF\xBF\xBD" "b</title>"), std::string::npos);
        EXPECT_NE(r.output.find("\\1qz \xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos);
    }
}
