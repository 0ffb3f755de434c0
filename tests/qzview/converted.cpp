/*
 * Runs the built converters on sample and corpus documents and returns the Quazel text they write.
 * The two list functions choose a converter by file ending or folder and pass each document
 * through converted(), which works under fixed names in the current directory. That directory must
 * therefore be a writable scratch one, and calls must not overlap there.
 */
#include "tests/qzview/converted.h"

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace fs = std::filesystem;

namespace qzviewtest {

std::string converted(const fs::path& doc, bool wordStar)
{
    fs::copy_file(doc, "in.doc", fs::copy_options::overwrite_existing);
    // STARCONV_BIN gets no output name and in.QZD is expected from it, while PERFCONV_BIN is told
    // that name.
    std::string cmd = wordStar ? std::string(STARCONV_BIN) + " in.doc >/dev/null 2>&1"
                               : std::string(PERFCONV_BIN) + " in.doc in.QZD 2>/dev/null";
    EXPECT_EQ(qztest::shell(cmd), 0) << doc;
    std::string out = qztest::readFile("in.QZD");
    // A leftover in.QZD could pass for the result of a later conversion that failed.
    fs::remove("in.QZD");
    fs::remove("in.doc");
    return out;
}

std::vector<Document> convertedSamples()
{
    const fs::path samples = fs::path(QZ_SOURCE_DIR) / "samples";
    std::vector<Document> docs;
    for (const char* name : {"letter42.wp", "report50.wp", "letter.ws"})
        docs.push_back({std::string("samples/") + name, converted(samples / name, std::string(name).ends_with(".ws"))});
    return docs;
}

const fs::path& corpusDir()
{
    static const fs::path dir = fs::path(QZ_SOURCE_DIR) / ".." / "shared" / "corpus";
    return dir;
}

bool haveCorpus() { return fs::is_directory(corpusDir()); }

std::vector<Document> convertedCorpus()
{
    std::vector<Document> docs;
    if (!haveCorpus())
        return docs;
    for (const char* kind : {"wp42", "wp50", "wp6", "ws"}) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(corpusDir() / kind))
            files.push_back(e.path());
        // directory_iterator promises no order; sorting keeps runs comparable.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files)
            docs.push_back({std::string(kind) + "/" + f.filename().string(), converted(f, std::string(kind) == "ws")});
    }
    return docs;
}

}  // namespace qzviewtest
