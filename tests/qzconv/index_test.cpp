// The index page of a run with --preview: a chart of the statuses with a box
// for each, and a table that a person sorts by a column and filters by
// status, tried in headless Chromium.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/qzconv/qzconv_rig.h"
#include "tests/support/browser.h"
#include "tests/support/fixtures.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::writeFile;

namespace {

// Four documents: two converted, one with a complaint (a WordPerfect 4.2
// extended character without its closing code), one not a document.
void writeDocuments()
{
    fs::create_directories("docs");
    writeFile("docs/beta.ws", qzconvtest::wsDocument("beta"));
    writeFile("docs/alpha.ws", qzconvtest::wsDocument("alpha"));
    writeFile("docs/gamma.wp", "Hello there \xE1\xE0\x41 world\n");
    writeFile("docs/picture.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
}

}  // namespace

TEST(IndexPage, ChartsTheStatusesAndFetchesNothing)
{
    qztest::ScratchDir dir;
    writeDocuments();
    qzconvtest::Outcome o = qzconvtest::qzconv("--preview -r -o out docs");
    ASSERT_EQ(o.status, 0) << o.err;
    std::string index = readFile("out/index.html");
    for (const char* piece :
         {"<input type=\"checkbox\" value=\"converted\" checked> converted</label> <span class=\"bar converted\" "
          "style=\"width:12.0em\"></span> 2</li>",
          "<input type=\"checkbox\" value=\"converted-with-complaints\" checked> converted-with-complaints</label> <span "
          "class=\"bar converted-with-complaints\" style=\"width:6.0em\"></span> 1</li>",
          "<p><span id=\"shown\">4</span> of 4 documents shown.</p>",
          "<td class=\"n\" data-value=\"1\">1<br>bad extended-character specification (row 1, page 1)</td>",
          // The self-check's words: alpha's one word kept; none for a picture.
          ("alpha.ws</a></td><td>ws 7-bit text</td><td>converted</td><td class=\"n\" data-value=\"0\">0</td>"
           "<td class=\"n\" data-value=\"100.0\" title=\"words in 1, out 1\">1 of 1 (100.0 %)</td>"),
          "<td>not-a-document</td><td class=\"n\" data-value=\"0\">0</td><td class=\"n\" data-value=\"\"></td>"})
        EXPECT_NE(index.find(piece), std::string::npos) << piece << "\n" << index;
    for (const char* banned : {"src=", "<link", "http:", "https:", "@import", "url("})
        EXPECT_EQ(index.find(banned), std::string::npos) << banned;
}

TEST(IndexPage, SortsByAColumnAndFiltersByStatus)
{
    QZ_NEED_TOOL(qztest::haveChromium(), "chromium is not installed");
    qztest::ScratchDir dir;
    writeDocuments();
    ASSERT_EQ(qzconvtest::qzconv("--preview -r -o out docs").status, 0);
    std::string page = readFile("out/index.html");
    page.insert(page.rfind("</body>"),
                "<script>\n" + readFile(fs::path(QZ_SOURCE_DIR) / "tests/qzconv/browser/index_actions.js") +
                    "</script>\n");
    writeFile("out/actions.html", page);
    std::vector<std::vector<std::string>> steps = qztest::measuredLines("out/actions.html");
    using Step = std::vector<std::string>;
    std::vector<Step> want = {
        {"document up", "4", "alpha.ws=converted", "beta.ws=converted", "gamma.wp=converted-with-complaints",
         "picture.png=not-a-document"},
        {"document down", "4", "picture.png=not-a-document", "gamma.wp=converted-with-complaints",
         "beta.ws=converted", "alpha.ws=converted"},
        // Equal keys keep the order they had.
        {"complaints up", "4", "picture.png=not-a-document", "beta.ws=converted", "alpha.ws=converted",
         "gamma.wp=converted-with-complaints"},
        {"status up", "4", "beta.ws=converted", "alpha.ws=converted", "gamma.wp=converted-with-complaints",
         "picture.png=not-a-document"},
        {"without converted", "2", "gamma.wp=converted-with-complaints", "picture.png=not-a-document"},
        {"without not-a-document", "1", "gamma.wp=converted-with-complaints"},
        {"converted again", "3", "beta.ws=converted", "alpha.ws=converted", "gamma.wp=converted-with-complaints"},
    };
    EXPECT_EQ(steps, want);
}
