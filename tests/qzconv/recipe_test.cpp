// The archive recipe on GNU parallel, run on this machine alone: a few
// hundred generated documents in chunks, one report per job put together,
// and every output checked.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/support/fixtures.h"
#include "tests/qzconv/qzconv_rig.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::writeFile;

namespace {

constexpr int documents = 300;

// Document i: WordStar in even places, WordPerfect 4.2 in odd ones (the
// suffix tells the two apart where the bytes are plain text), in ten folders.
std::string documentPath(int i)
{
    return "archive/f" + std::to_string(i % 10) + "/doc" + std::to_string(i) + (i % 2 == 0 ? ".ws" : ".wp");
}

std::string outputPath(int i)
{
    return "archive/f" + std::to_string(i % 10) + "/doc" + std::to_string(i) + ".QZD";
}

std::string word(int i) { return "word" + std::to_string(i); }

std::string document(int i) { return i % 2 == 0 ? qzconvtest::wsDocument(word(i)) : word(i) + "\n"; }

// perfconv's header, the empty row above, the margin of ten fixed blanks,
// the word with its paragraph end, and the end of the main text.
std::string converted(int i)
{
    if (i % 2 == 0)
        return qzconvtest::wsConverted(word(i));
    return qztest::perfHeader + qztest::crlfLines({"\\+", qztest::fills(10) + word(i) + "\\,", "\\="});
}

}  // namespace

TEST(Recipe, ParallelJobsConvertEveryDocumentOnce)
{
    QZ_NEED_TOOL(qztest::haveCommand("parallel"), "GNU parallel is not installed");
    qztest::ScratchDir dir;
    std::string list;
    for (int i = 0; i < documents; ++i) {
        fs::create_directories(fs::path(documentPath(i)).parent_path());
        writeFile(documentPath(i), document(i));
        list += documentPath(i) + '\0';
    }
    writeFile("files.list", list);
    writeFile("hosts", ":\n");
    std::string recipe = std::string("QZCONV=") + QZCONV_BIN + " CHUNK=40 sh " + QZ_SOURCE_DIR +
                         "/docs/parallel-recipe.sh files.list hosts report.jsonl";
    ASSERT_EQ(qztest::shell(recipe), 0) << readFile("report.jsonl.jobs/messages.txt");

    std::vector<nlohmann::json> report = qzconvtest::readReport("report.jsonl");
    EXPECT_EQ(report.size(), static_cast<size_t>(documents));
    std::set<std::string> inputs;
    for (const nlohmann::json& r : report) {
        EXPECT_TRUE(inputs.insert(r["input"].get<std::string>()).second) << r;
        EXPECT_EQ(r["status"], "converted") << r;
    }
    for (int i = 0; i < documents; ++i) {
        nlohmann::json r = qzconvtest::recordOf(report, documentPath(i));
        EXPECT_EQ(r["output"], outputPath(i)) << i;
        EXPECT_EQ(r["format"], i % 2 == 0 ? "ws" : "wp42") << i;
        EXPECT_EQ(readFile(outputPath(i)), converted(i)) << i;
    }
    // 300 documents in chunks of 40: eight jobs, each with its report.
    EXPECT_EQ(qzconvtest::filesBelow("report.jsonl.jobs/reports").size(), 8u);

    // Run again, nothing is left to do: every job finished, none runs again.
    std::string log = readFile("report.jsonl.jobs/jobs.log");
    ASSERT_EQ(qztest::shell(recipe), 0);
    EXPECT_EQ(readFile("report.jsonl.jobs/jobs.log"), log);
    EXPECT_EQ(qzconvtest::readReport("report.jsonl").size(), static_cast<size_t>(documents));
}
