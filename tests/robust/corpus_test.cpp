// Real documents through the built programs: every document of the shared
// corpus converts with exit status 0, without a sanitizer report, into a
// document that ends with its closing line. In the asan build this runs the
// whole corpus under AddressSanitizer and UndefinedBehaviorSanitizer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"

namespace fs = std::filesystem;

namespace {

const fs::path corpus = fs::path(QZ_SOURCE_DIR).parent_path() / "shared" / "corpus";

std::vector<fs::path> documentsOf(const std::string& kind)
{
    std::vector<fs::path> docs;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(corpus / kind, ec))
        if (entry.is_regular_file())
            docs.push_back(entry.path());
    std::sort(docs.begin(), docs.end());
    return docs;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs the command in the scratch directory and checks its exit status, its
// messages and the document it wrote.
void expectClean(const std::string& what, const std::string& command, const std::string& output)
{
    int status = qztest::shell(command + " >/dev/null 2>err.txt");
    const std::string err = qztest::readFile("err.txt");
    EXPECT_EQ(status, 0) << what;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << what << "\n" << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << what << "\n" << err;
    EXPECT_TRUE(qztest::endsWith(qztest::readFile(output), "\\=\r\n")) << what;
}

}  // namespace

TEST(Corpus, PerfconvConvertsEveryDocument)
{
    if (!fs::is_directory(corpus))
        GTEST_SKIP() << "no corpus at " << corpus;
    qztest::ScratchDir dir;
    for (const std::string kind : {"wp42", "wp50", "wp6"})
        for (const fs::path& doc : documentsOf(kind))
            expectClean(doc.string(), std::string(PERFCONV_BIN) + " " + quoted(doc) + " out.qz", "out.qz");
}

// In plain mode and in trick mode with the sample's trick macros.
TEST(Corpus, StarconvConvertsEveryDocument)
{
    if (!fs::is_directory(corpus))
        GTEST_SKIP() << "no corpus at " << corpus;
    qztest::ScratchDir dir;
    const std::string trick = " -t:" + quoted(fs::path(QZ_SOURCE_DIR) / "samples" / "greek.tm");
    for (const fs::path& doc : documentsOf("ws")) {
        fs::copy_file(doc, "doc.ws", fs::copy_options::overwrite_existing);
        expectClean(doc.string(), std::string(STARCONV_BIN) + " doc.ws", "doc.QZD");
        expectClean(doc.string() + " (trick mode)", std::string(STARCONV_BIN) + " doc.ws" + trick, "doc.QZD");
    }
}
