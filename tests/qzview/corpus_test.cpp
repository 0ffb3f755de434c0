// Every bundled sample and every corpus document, converted into a scratch
// directory, renders in both forms with exit status 0 and nothing marked
// that the converters did not write.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"
#include "qzview/render.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::ScratchDir;

namespace {

const fs::path source = QZ_SOURCE_DIR;
const fs::path corpus = source / ".." / "shared" / "corpus";

// Converts a document with the built converter of its kind; returns the output.
std::string convert(const fs::path& doc, bool wordStar)
{
    fs::copy_file(doc, "in.doc", fs::copy_options::overwrite_existing);
    std::string cmd = wordStar ? std::string(STARCONV_BIN) + " in.doc >/dev/null 2>&1"
                               : std::string(PERFCONV_BIN) + " in.doc in.QZD 2>/dev/null";
    EXPECT_EQ(qztest::shell(cmd), 0) << doc;
    std::string out = readFile("in.QZD");
    fs::remove("in.QZD");
    return out;
}

void expectRenders(const fs::path& doc, bool wordStar)
{
    std::string converted = convert(doc, wordStar);
    qzview::Rendering text = qzview::renderText(converted);
    qzview::Rendering page = qzview::renderHtml(converted, doc.filename().string());
    EXPECT_TRUE(text.ok) << doc << ": " << text.message;
    EXPECT_TRUE(page.ok) << doc << ": " << page.message;
    EXPECT_EQ(text.message.find("closing"), std::string::npos) << doc << ": " << text.message;
    EXPECT_EQ(page.output.rfind("<!DOCTYPE html>", 0), 0u) << doc;
}

}  // namespace

TEST(QzviewCorpus, TheSamplesRender)
{
    ScratchDir dir;
    expectRenders(source / "samples" / "letter42.wp", false);
    expectRenders(source / "samples" / "report50.wp", false);
    expectRenders(source / "samples" / "letter.ws", true);
}

TEST(QzviewCorpus, EveryCorpusDocumentRenders)
{
    if (!fs::is_directory(corpus))
        GTEST_SKIP() << "no corpus at " << corpus;
    ScratchDir dir;
    size_t count = 0;
    for (const char* kind : {"wp42", "wp50", "ws"}) {
        for (const auto& e : fs::directory_iterator(corpus / kind)) {
            expectRenders(e.path(), std::string(kind) == "ws");
            ++count;
        }
    }
    EXPECT_GT(count, 0u);
}
