// Every bundled sample and every corpus document, converted into a scratch
// directory, renders in all its forms with nothing marked that the
// converters did not write, and the views mark the same as the text.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "qzview/render.h"
#include "tests/qzview/converted.h"

using qztest::ScratchDir;

namespace {

void expectRenders(const qzviewtest::Document& doc)
{
    qzview::Rendering text = qzview::renderText(doc.quazel);
    EXPECT_TRUE(text.ok) << doc.name << ": " << text.message;
    EXPECT_EQ(text.message.find("closing"), std::string::npos) << doc.name << ": " << text.message;
    for (qzview::View view : {qzview::View::reading, qzview::View::page}) {
        qzview::Rendering page = qzview::renderHtml(doc.quazel, doc.name, view);
        EXPECT_TRUE(page.ok) << doc.name << ": " << page.message;
        EXPECT_EQ(page.message, text.message) << doc.name;
        EXPECT_EQ(page.output.rfind("<!DOCTYPE html>", 0), 0u) << doc.name;
    }
}

}  // namespace

TEST(QzviewCorpus, TheSamplesRender)
{
    ScratchDir dir;
    for (const qzviewtest::Document& doc : qzviewtest::convertedSamples())
        expectRenders(doc);
}

TEST(QzviewCorpus, EveryCorpusDocumentRenders)
{
    if (!qzviewtest::haveCorpus())
        GTEST_SKIP() << "no corpus at " << qzviewtest::corpusDir();
    ScratchDir dir;
    std::vector<qzviewtest::Document> docs = qzviewtest::convertedCorpus();
    for (const qzviewtest::Document& doc : docs)
        expectRenders(doc);
    EXPECT_GT(docs.size(), 0u);
}
