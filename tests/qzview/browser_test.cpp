// The pages in a real browser (headless Chromium). In the page view of the
// bundled samples chosen words stand at their line and column as laid out,
// superscripts in the row above their base, note links reach their notes and
// back. In both views of every sample and corpus document at 1200 pixels
// nothing scrolls sideways; in the reading view each page's header stands
// above its text, superscripts stand on the line of their text and note
// links lead to their notes and back. A screenshot of each sample page in
// each view is left in the build folder for a person to look at. The
// browser reads copies of the pages with a measuring script added.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/support/browser.h"
#include "tests/support/fixtures.h"
#include "qzview/render.h"
#include "tests/qzview/converted.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;

namespace {

const fs::path source = QZ_SOURCE_DIR;

struct Word {
    int grid, line, column, top;
    std::string text;
};

struct Link {
    int grid, line;
    std::string href, targetGrid, targetText;
};

struct Layout {
    std::vector<Word> words;
    std::vector<Link> links;

    const Word* find(int grid, const std::string& text) const
    {
        for (const Word& w : words)
            if (w.grid == grid && w.text == text)
                return &w;
        return nullptr;
    }
};

Layout readLayout(const std::vector<std::vector<std::string>>& lines)
{
    Layout layout;
    for (const std::vector<std::string>& f : lines) {
        if (f.size() == 6 && f[0] == "word")
            layout.words.push_back({std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), f[5]});
        else if (f.size() >= 5 && f[0] == "link")
            layout.links.push_back({std::stoi(f[1]), std::stoi(f[2]), f[3], f[4], f.size() > 5 ? f[5] : ""});
    }
    return layout;
}

// Converts a sample, writes its page and a screenshot, and lays out the
// page's measuring copy in the browser.
Layout laidOut(const std::string& sample, const std::string& converter)
{
    fs::copy_file(source / "samples" / sample, sample, fs::copy_options::overwrite_existing);
    EXPECT_EQ(qztest::shell(converter + " >/dev/null 2>&1"), 0);
    std::string converted = readFile(sample.substr(0, sample.find('.')) + (sample.ends_with(".ws") ? ".QZD" : ".qz"));
    qzview::Rendering r = qzview::renderHtml(converted, sample, qzview::View::page);
    EXPECT_TRUE(r.ok) << r.message;
    fs::path shots = fs::path(QZ_BINARY_DIR) / "qzview-screenshots";
    fs::create_directories(shots);
    for (qzview::View view : {qzview::View::page, qzview::View::reading}) {
        std::string name = sample + (view == qzview::View::page ? "-page" : "-reading");
        writeFile(name + ".html", qzview::renderHtml(converted, sample, view).output);
        EXPECT_EQ(qztest::chromium("--window-size=1000,1400 --screenshot=" + (shots / (name + ".png")).string(),
                           name + ".html", ">/dev/null 2>&1"),
                  0);
    }

    std::string copy = r.output;
    copy.insert(copy.rfind("</body>"), "<script>\n" + readFile(source / "tests/qzview/browser/measure.js") + "</script>\n");
    writeFile("measure.html", copy);
    return readLayout(qztest::measuredLines("measure.html"));
}

void expectAt(const Layout& l, int grid, const std::string& word, int line, int column)
{
    const Word* w = l.find(grid, word);
    ASSERT_NE(w, nullptr) << word;
    EXPECT_EQ(w->line, line) << word;
    EXPECT_EQ(w->column, column) << word;
}

// A script character stands in the line just above its base word's line,
// higher on the screen.
void expectRaised(const Layout& l, const std::string& raised, const std::string& base, int column)
{
    const Word* b = l.find(0, base);
    ASSERT_NE(b, nullptr) << base;
    const Word* r = nullptr;
    for (const Word& w : l.words)
        if (w.grid == 0 && w.text == raised && w.line == b->line - 1)
            r = &w;
    ASSERT_NE(r, nullptr) << raised << " above " << base;
    EXPECT_EQ(r->column, column);
    EXPECT_LT(r->top, b->top);
}

void expectNoteLinks(const Layout& l, const std::string& noteText)
{
    bool there = false, back = false;
    for (const Link& k : l.links) {
        if (k.grid == 0 && k.href == "#note-33") {
            there = true;
            EXPECT_NE(k.targetText.find(noteText), std::string::npos) << k.targetText;
        }
        if (k.grid != 0 && k.href == "#ref-33") {
            back = true;
            EXPECT_EQ(k.targetGrid, "0");
        }
    }
    EXPECT_TRUE(there);
    EXPECT_TRUE(back);
}

struct Placed {
    std::string word;
    int line, column;
};

struct SamplePage {
    std::string sample;     // the file in samples/
    std::string converter;  // the command that converts it in the scratch folder
    std::vector<Placed> words;
    std::string raised, base;  // a script character and the word of the line below it
    int raisedColumn;
    std::string noteText;  // text of the note that the first reference reaches; empty for none
};

// Lines of the main text are counted as shown, empty script rows left out.
const SamplePage samplePages[] = {
    // 1 the title, 2 an empty paragraph, 3 "Dear friends,", 4 empty, 5 the
    // bold line, 6 the raised note mark, 7 "café where we met.".
    {"letter42.wp", std::string(PERFCONV_BIN) + " letter42.wp letter42.qz",
     {{"Dear", 3, 10}, {"café", 7, 10}, {"where", 7, 15}}, "!", "café", 28, "The one by the river."},
    // Line 7 is "Area grew to 40 m  per store.": m at column 26, the raised
    // 2 one past it.
    {"report50.wp", std::string(PERFCONV_BIN) + " report50.wp report50.qz",
     {{"Sales", 3, 10}, {"Area", 7, 10}, {"per", 7, 29}}, "2", "Area", 27, "Figures are unaudited."},
    // No margins. Lines 1 and 2 are the line ends that the .HE and .FO
    // lines leave in the main text, 3 "Dear reader,", 4 empty, 5 and 6 the
    // paragraph, 7 the raised 2, 8 "area pi r" from column 0 with the 2 at
    // column 9 above its placeholder after r.
    {"letter.ws", std::string(STARCONV_BIN) + " letter.ws", {{"Dear", 3, 0}, {"area", 8, 0}, {"pi", 8, 5}}, "2",
     "area", 9, ""},
};

// What the harness script found in the framed pages.
struct PageFindings {
    std::vector<std::vector<std::string>> lines;

    std::vector<std::vector<std::string>> of(const std::string& kind) const
    {
        std::vector<std::vector<std::string>> found;
        for (const auto& f : lines)
            if (!f.empty() && f[0] == kind)
                found.push_back(f);
        return found;
    }
};

// Writes both views of every document, frames them 1200 pixels wide in one
// harness page and lets the browser measure them all at once.
PageFindings measurePages(const std::vector<qzviewtest::Document>& docs)
{
    std::string frames;
    for (size_t i = 0; i < docs.size(); ++i) {
        for (qzview::View view : {qzview::View::reading, qzview::View::page}) {
            std::string file = "p" + std::to_string(i) + (view == qzview::View::page ? "-page.html" : "-reading.html");
            qzview::Rendering r = qzview::renderHtml(docs[i].quazel, docs[i].name, view);
            EXPECT_TRUE(r.ok) << docs[i].name;
            writeFile(file, r.output);
            std::string name = docs[i].name + (view == qzview::View::page ? " (page)" : " (reading)");
            frames += "<iframe data-name=\"" + name + "\" src=\"" + file +
                      "\" style=\"width:1200px;height:700px;border:0;display:block\"></iframe>\n";
        }
    }
    writeFile("harness.html", "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body style=\"margin:0\">\n" +
                                  frames + "<script>\n" + readFile(source / "tests/qzview/browser/pages.js") +
                                  "</script>\n</body></html>\n");
    PageFindings findings;
    findings.lines = qztest::measuredLines("harness.html", "--allow-file-access-from-files --window-size=1300,900 "
                                                           "--virtual-time-budget=60000");
    EXPECT_FALSE(findings.lines.empty()) << "the harness script did not run";
    return findings;
}

// Nothing scrolls sideways; headers stand above their page's text;
// superscripts on the line of their text; note links reach their notes,
// which lead back. Returns the findings for the callers' own counts.
PageFindings expectReadablePages(const std::vector<qzviewtest::Document>& docs)
{
    PageFindings f = measurePages(docs);
    EXPECT_EQ(f.of("page").size(), 2 * docs.size());
    EXPECT_TRUE(f.of("missing").empty());
    for (const auto& p : f.of("page"))
        EXPECT_LE(std::stoi(p[2]), std::stoi(p[3])) << p[1] << " scrolls sideways";
    for (const auto& o : f.of("order"))
        EXPECT_LE(std::stoi(o[3]), std::stoi(o[4])) << o[1] << " page " << o[2] << ": header below " << o[5];
    for (const auto& sup : f.of("sup"))
        EXPECT_EQ(sup[2], "inline") << sup[1] << ": " << (sup.size() > 3 ? sup[3] : "");
    for (const auto& l : f.of("link")) {
        EXPECT_EQ(l[3], "found") << l[1] << " " << l[2];
        EXPECT_NE(l[4], "no-back") << l[1] << " " << l[2];
    }
    return f;
}

class Browser : public ::testing::TestWithParam<SamplePage> {
protected:
    void SetUp() override
    {
        QZ_NEED_TOOL(qztest::haveChromium(), "chromium is not installed");
    }
    ScratchDir dir;
};

}  // namespace

TEST_P(Browser, LaysTheSamplePageOut)
{
    const SamplePage& s = GetParam();
    Layout l = laidOut(s.sample, s.converter);
    for (const Placed& p : s.words)
        expectAt(l, 0, p.word, p.line, p.column);
    expectRaised(l, s.raised, s.base, s.raisedColumn);
    if (!s.noteText.empty())
        expectNoteLinks(l, s.noteText);
}

INSTANTIATE_TEST_SUITE_P(Samples, Browser, ::testing::ValuesIn(samplePages));

TEST(BrowserPages, TheSamplesReadWellInBothViews)
{
    QZ_NEED_TOOL(qztest::haveChromium(), "chromium is not installed");
    ScratchDir dir;
    PageFindings f = expectReadablePages(qzviewtest::convertedSamples());
    // All three samples have headers; letter42 and report50 a note each,
    // report50 and letter.ws a raised 2.
    EXPECT_GE(f.of("order").size(), 3u);
    EXPECT_GE(f.of("sup").size(), 4u);
    size_t linksBack = 0;
    for (const auto& l : f.of("link"))
        linksBack += l[4] == "back" ? 1 : 0;
    EXPECT_GE(linksBack, 4u);
}

TEST(BrowserPages, TheCorpusReadsWellInBothViews)
{
    QZ_NEED_TOOL(qztest::haveChromium(), "chromium is not installed");
    if (!qzviewtest::haveCorpus())
        GTEST_SKIP() << "no corpus at " << qzviewtest::corpusDir();
    ScratchDir dir;
    std::vector<qzviewtest::Document> docs = qzviewtest::convertedCorpus();
    PageFindings f = expectReadablePages(docs);
    EXPECT_GT(docs.size(), 0u);
    EXPECT_GT(f.of("order").size(), 0u);
    EXPECT_GT(f.of("link").size(), 0u);
}
