// The reading view of a small hand-made document: paragraphs joined at soft
// returns, scripts and note marks inline, tabs as columns, headers and
// footers on the pages they apply to, notes at the foot of the page that
// refers to them and linked both ways.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "qzview/render.h"

using qztest::crlfLines;

namespace {

const std::string document = crlfLines({
    "\\1qz", "\\U1STANDARD",
    "\\HD", "\\+", "Top of every page", "\\=",
    "\\H2", "\\+", "Later header", "\\=",
    "\\FD", "\\+", "Foot", "\\=",
    "\\N!", "\\+", "\\F!Note one.\\,", "\\=",
    // A soft return: the first row has no paragraph end.
    "\\+", "\\ \\ One soft", "\\+", "\\ \\ return.\\,",
    // A note mark raised over the blank between x and y.
    "\\+   \\F!", "\\ \\ x\\ y\\,",
    // A subscript lowered under the blank between H and O.
    "\\+", "\\ \\ H\\ O\\,", "\\-   2",
    "\\+", "\\ \\ a\\[b\\,",
    "\\+", "\\/\f\\,",
    "\\+", "\\ \\ Page two.\\,",
    "\\=",
});

// The pieces of the page, in the order they must stand.
const char* const pieces[] = {
    "<body class=\"reading\">",
    "<article class=\"page\" id=\"page-1\">\n<header>\n<p>Top of every page</p>\n</header>\n<p>One soft return.</p>",
    "<p>x<sup><a class=\"ref\" id=\"ref-33-1\" href=\"#note-33-1\" title=\"note !\">!</a></sup>y</p>",
    "<p>H<sub>2</sub>O</p>",
    "<div class=\"cols\">\n<div>a b</div>\n</div>",
    ("<div class=\"notes\">\n<div class=\"note\" id=\"note-33-1\"><p><sup><a class=\"ref\" href=\"#ref-33-1\" "
     "title=\"back to the text\">!</a></sup>Note one.</p>"),
    "<footer>\n<p>Foot</p>\n</footer>",
    "<article class=\"page\" id=\"page-2\">\n<header>\n<p>Later header</p>\n</header>\n<p>Page two.</p>",
    "<footer>\n<p>Foot</p>\n</footer>",
    "<details class=\"header\"><summary>Document header</summary>",
    "</html>\n",
};

TEST(Reading, HoldsItsPiecesInOrder)
{
    qzview::Rendering r = qzview::renderHtml(document, "t");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "");
    size_t at = 0;
    for (const char* piece : pieces) {
        size_t found = r.output.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << "\n" << r.output;
        at = found;
    }
}

TEST(Reading, AHeaderAppliesFromItsPageOn)
{
    std::string p = qzview::renderHtml(document, "t").output;
    EXPECT_GT(p.find("Later header"), p.find("id=\"page-2\""));
    EXPECT_EQ(qztest::occurrences(p, "<p>Top of every page</p>"), 1u);
    EXPECT_EQ(qztest::occurrences(p, "<p>Foot</p>"), 2u);
}

// The k-th mark of an identifier leads to the k-th note with it; a mark
// with no note of its own is no link, and a note no mark refers to stands
// at the end without a link back.
TEST(Reading, MarksAndNotesPairInOrder)
{
    std::string p = qzview::renderHtml(crlfLines({"\\1qz", "\\N!", "\\+", "\\F!first", "\\=", "\\N!", "\\+",
                                                  "\\F!second", "\\=", "\\N\"", "\\+", "\\F\"alone", "\\=", "\\+",
                                                  "a\\F!b\\F!c\\F!d\\,", "\\="}),
                                       "t")
                        .output;
    EXPECT_NE(p.find("href=\"#note-33-1\""), std::string::npos);
    EXPECT_NE(p.find("href=\"#note-33-2\""), std::string::npos);
    EXPECT_NE(p.find("c<sup><span class=\"ref\">!</span></sup>d"), std::string::npos) << p;
    EXPECT_LT(p.find("id=\"note-33-1\""), p.find("id=\"note-33-2\""));
    EXPECT_NE(p.find("<section class=\"notes\">\n<h2>Notes</h2>\n<div class=\"note\" id=\"note-34-1\"><p><sup><span "
                     "class=\"ref\">&quot;</span></sup>alone</p>"),
              std::string::npos)
        << p;
    EXPECT_EQ(p.find("href=\"#ref-34-1\""), std::string::npos);
}

// A row the writer split off a long line keeps the script columns of the
// whole line: a mark past the row's end moves back by the first row's width.
TEST(Reading, ASplitLineKeepsItsMarkInPlace)
{
    std::string p = qzview::renderHtml(crlfLines({"\\1qz", "\\N!", "\\+", "n", "\\=", "\\+", "\\ \\ ab cd", "\\-",
                                                  "\\+          \\F!", " efgh.\\,", "\\="}),
                                       "t")
                        .output;
    // The first row is 7 columns wide; the mark at column 10 stands at
    // column 3 of " efgh.", after the g.
    EXPECT_NE(p.find("<p>ab cd efg<sup><a class=\"ref\""), std::string::npos) << p;
}

}  // namespace

// Printed, each page of the reading view starts a sheet of its own, and the
// page view breaks the sheet at the document's page ends.
TEST(Reading, PrintsPageByPage)
{
    std::string reading = qzview::renderHtml(document, "t").output;
    std::string print = reading.substr(reading.find("@media print"));
    EXPECT_NE(print.find(".page { border: 0; box-shadow: none; margin: 0; padding: 0; break-after: page; }"),
              std::string::npos);
    std::string paged = qzview::renderHtml(document, "t", qzview::View::page).output;
    EXPECT_NE(paged.find("hr.page { border: 0; break-after: page; }"), std::string::npos);
}

// A paragraph keeps its indents: a first row indented further than the rows
// after it, or standing out from them (a hanging indent).
TEST(Reading, AParagraphKeepsItsIndents)
{
    std::string p = qzview::renderHtml(crlfLines({"\\1qz", "\\+", "\\ \\ Plain.\\,", "\\+", "\\ \\ \\ \\ \\ \\ Indented",
                                                  "\\+", "\\ \\ goes on.\\,", "\\+", "\\ \\ 1.\\ Item", "\\+",
                                                  "\\ \\ \\ \\ \\ text.\\,", "\\="}),
                                       "t")
                        .output;
    EXPECT_NE(p.find("<p>Plain.</p>\n<p style=\"text-indent:4ch\">Indented goes on.</p>\n"
                     "<p style=\"margin-left:3ch;text-indent:-3ch\">1. Item text.</p>"),
              std::string::npos)
        << p;
}
