// Reruns of the built qzconv with one report file: what an earlier run knew
// of a document left alone is kept, a run killed or cut short loses no row,
// an input changed since its conversion is converted again, and the rows
// carry the version and, on request, checksums.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <algorithm>
#include <filesystem>

#include "tests/qzconv/qzconv_rig.h"
#include "tests/support/fixtures.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;
using qzconvtest::qzconv;
using qzconvtest::readReport;
using qzconvtest::recordOf;
using qzconvtest::wsConverted;
using qzconvtest::wsDocument;

namespace {

// A WordStar document with n control bytes that reach the character path,
// each drawing the complaint "unanticipated Wordstar code".
std::string complainingDocument(int n) { return "a" + std::string(static_cast<size_t>(n), '\x10') + "b\r\n"; }

// The rows of the documents, not of the earlier outputs the walk finds beside them.
size_t documentRows(const std::vector<nlohmann::json>& report)
{
    return static_cast<size_t>(std::count_if(report.begin(), report.end(), [](const nlohmann::json& r) {
        return qztest::endsWith(r["input"].get<std::string>(), ".ws");
    }));
}

void setTime(const std::string& path, const std::string& when)
{
    ASSERT_EQ(qztest::shell("touch -d '" + when + "' '" + path + "'"), 0);
}

}  // namespace

TEST(Rerun, ALeftAloneDocumentKeepsItsEarlierRow)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/noisy.ws", complainingDocument(26));
    writeFile("docs/plain.ws", wsDocument("plain"));
    ASSERT_EQ(qzconv("-r docs --report r.jsonl").status, 0);
    nlohmann::json first = recordOf(readReport("r.jsonl"), "docs/noisy.ws");
    ASSERT_EQ(first["status"], "converted-with-complaints");
    ASSERT_EQ(first["complaints"], 26);

    // Twice more: the second rerun still carries the row of the run that
    // wrote the output, not the first rerun's `exists` row.
    for (int run = 0; run < 2; ++run) {
        qzconvtest::Outcome o = qzconv("-r docs --report r.jsonl");
        EXPECT_EQ(o.status, 0) << o.err;
        std::vector<nlohmann::json> report = readReport("r.jsonl");
        nlohmann::json noisy = recordOf(report, "docs/noisy.ws");
        EXPECT_EQ(noisy["status"], "exists") << run;
        EXPECT_EQ(noisy["complaints"], 0) << run;
        nlohmann::json previous = noisy["previous"];
        EXPECT_EQ(previous["status"], "converted-with-complaints") << run;
        EXPECT_EQ(previous["complaints"], 26) << run;
        EXPECT_EQ(previous["first_complaints"], first["first_complaints"]) << run;
        EXPECT_EQ(previous["bytes_in"], first["bytes_in"]) << run;
        EXPECT_FALSE(previous.contains("previous")) << run;
        EXPECT_EQ(recordOf(report, "docs/plain.ws")["previous"]["status"], "converted") << run;
        EXPECT_FALSE(fs::exists("r.jsonl.partial"));
    }
}

TEST(Rerun, ALeftoverPartialReportIsTakenAndItsTornLastLineDropped)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/a.ws", wsDocument("alpha"));
    writeFile("docs/b.ws", complainingDocument(2));
    writeFile("docs/c.ws", wsDocument("gamma"));
    ASSERT_EQ(qzconv("-r docs --report r.jsonl").status, 0);
    // What a run killed while writing would leave: REPORT of the run
    // before, and a .partial whose rows are later, its last one cut short.
    std::string b = "{\"input\":\"docs/b.ws\",\"output\":\"docs/b.QZD\",\"status\":\"converted-with-complaints\","
                    "\"complaints\":7,\"words_in\":12,\"words_out\":11}\n";
    writeFile("r.jsonl.partial", b + "{\"input\":\"docs/c.ws\",\"output\":\"docs/c.QZD\",\"sta");
    qzconvtest::Outcome o = qzconv("-r docs --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("qzconv: r.jsonl.partial: its last row was cut short (a run was killed while writing it); "
                         "dropped\n"),
              std::string::npos)
        << o.err;
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    EXPECT_EQ(documentRows(report), 3u);
    // The .partial's row, every field of it, in place of REPORT's.
    EXPECT_EQ(recordOf(report, "docs/b.ws")["previous"],
              nlohmann::json::parse(R"({"output":"docs/b.QZD","status":"converted-with-complaints",
                                        "complaints":7,"words_in":12,"words_out":11})"));
    EXPECT_EQ(recordOf(report, "docs/c.ws")["previous"]["status"], "converted");
    EXPECT_EQ(recordOf(report, "docs/a.ws")["previous"]["status"], "converted");
    EXPECT_FALSE(fs::exists("r.jsonl.partial"));
}

namespace {

constexpr int manyDocuments = 3000;

// Enough documents that a run with one thread takes a while.
void makeManyDocuments()
{
    for (int f = 0; f < 30; ++f) {
        fs::create_directories("docs/f" + std::to_string(f));
        for (int i = 0; i < manyDocuments / 30; ++i)
            writeFile("docs/f" + std::to_string(f) + "/d" + std::to_string(i) + ".ws",
                      wsDocument("w" + std::to_string(i)));
    }
}

// Runs qzconv over docs into out with the report r.jsonl (with --force, if asked),
// sends it the signal once its first rows are out (at the latest after two
// seconds) and returns how it ended; its standard error goes to err.txt.
int stoppedRun(int signal, bool force)
{
    pid_t child = fork();
    if (child == 0) {
        if (std::freopen("err.txt", "w", stderr) == nullptr)
            _exit(127);
        execl(QZCONV_BIN, QZCONV_BIN, "-q", "-j", "1", "-r", "docs", "-o", "out", "--report", "r.jsonl",
              force ? "--force" : "-q", nullptr);
        _exit(127);
    }
    auto partialSize = [] {
        std::error_code absent;
        uintmax_t size = fs::file_size("r.jsonl.partial", absent);
        return absent ? 0 : size;
    };
    for (int wait = 0; wait < 2000 && partialSize() < 2000; ++wait)
        usleep(1000);
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace

TEST(Rerun, AKilledRunLeavesWholeRowsThatTheNextRunTakes)
{
    ScratchDir dir;
    makeManyDocuments();
    int status = stoppedRun(SIGKILL, false);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
    ASSERT_FALSE(fs::exists("r.jsonl"));
    std::vector<nlohmann::json> left = readReport("r.jsonl.partial");
    ASSERT_FALSE(left.empty());

    qzconvtest::Outcome o = qzconv("-q -r docs -o out --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    EXPECT_EQ(report.size(), static_cast<size_t>(manyDocuments));
    for (const nlohmann::json& earlier : left) {
        nlohmann::json now = recordOf(report, earlier["input"]);
        EXPECT_EQ(now["status"], "exists") << earlier;
        EXPECT_EQ(now["previous"]["bytes_out"], earlier["bytes_out"]) << earlier;
    }
}

TEST(Rerun, AnInterruptedRunLeavesTheReportAsItWas)
{
    ScratchDir dir;
    makeManyDocuments();
    ASSERT_EQ(qzconv("-q -r docs -o out --report r.jsonl").status, 0);
    std::string whole = readFile("r.jsonl");
    int status = stoppedRun(SIGTERM, true);
    ASSERT_TRUE(WIFEXITED(status)) << "the run did not end by itself";
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_EQ(readFile("err.txt"), "qzconv: the rows of this run are in r.jsonl.partial; a rerun takes them\n");
    EXPECT_EQ(readFile("r.jsonl"), whole);
    std::vector<nlohmann::json> rows = readReport("r.jsonl.partial");
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.size(), static_cast<size_t>(manyDocuments));
    EXPECT_EQ(rows.front()["status"], "converted");
}

TEST(Rerun, AChangedInputIsConvertedAgainAndAnEditedOutputLeftAlone)
{
    ScratchDir dir;
    fs::create_directories("docs");
    for (const char* name : {"same", "longer", "touched", "edited"}) {
        writeFile(std::string("docs/") + name + ".ws", wsDocument(name));
        setTime(std::string("docs/") + name + ".ws", "2020-01-01 10:00");
    }
    ASSERT_EQ(qzconv("-r docs --report r.jsonl").status, 0);

    // Longer: another size. Touched: the same size, another time. Edited:
    // another time, and an output newer still.
    writeFile("docs/longer.ws", wsDocument("longer and longer"));
    setTime("docs/longer.ws", "2020-01-01 10:00");
    writeFile("docs/touched.ws", wsDocument("TOUCHED"));
    setTime("docs/touched.ws", "2020-01-01 10:00:01");
    setTime("docs/edited.ws", "2021-01-01");
    writeFile("docs/edited.QZD", "\\1qz edited by hand\r\n");
    setTime("docs/edited.QZD", "2022-01-01");

    qzconvtest::Outcome o = qzconv("-r docs --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    EXPECT_EQ(recordOf(report, "docs/same.ws")["status"], "exists");
    EXPECT_EQ(recordOf(report, "docs/longer.ws")["status"], "updated");
    EXPECT_EQ(readFile("docs/longer.QZD"), wsConverted("longer and longer"));
    EXPECT_EQ(recordOf(report, "docs/touched.ws")["status"], "updated");
    EXPECT_EQ(readFile("docs/touched.QZD"), wsConverted("TOUCHED"));
    EXPECT_EQ(recordOf(report, "docs/edited.ws")["status"], "exists");
    EXPECT_EQ(readFile("docs/edited.QZD"), "\\1qz edited by hand\r\n");
    EXPECT_NE(o.err.find("qzconv: docs/edited.ws: changed since its conversion, but its output docs/edited.QZD is "
                         "newer still (edited?): left alone; --force replaces it\n"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find("0 converted, 2 updated, 0 with complaints, "), std::string::npos) << o.err;

    // Where no earlier row tells, the times decide: an input newer than its
    // output (which keeps its input's time) changed since.
    setTime("docs/same.ws", "2023-01-01");
    o = qzconv("-r docs --report other.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    report = readReport("other.jsonl");
    EXPECT_EQ(recordOf(report, "docs/same.ws")["status"], "updated");
    EXPECT_EQ(recordOf(report, "docs/edited.ws")["status"], "exists");
    EXPECT_EQ(recordOf(report, "docs/longer.ws")["status"], "exists");
    struct stat in {}, out {};
    ASSERT_EQ(stat("docs/same.ws", &in), 0);
    ASSERT_EQ(stat("docs/same.QZD", &out), 0);
    EXPECT_EQ(out.st_mtim.tv_sec, in.st_mtim.tv_sec);
}

TEST(Rerun, RowsCarryTheVersionAndOnRequestChecksums)
{
    ScratchDir dir;
    // "abc", whose SHA-256 is the standard's first example.
    writeFile("abc.ws", "abc");
    ASSERT_EQ(qzconv("abc.ws --checksums --report r.jsonl").status, 0);
    nlohmann::json row = readReport("r.jsonl").at(0);
    EXPECT_EQ(row["version"], "1.0");
    EXPECT_EQ(row["sha256_in"], "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    ASSERT_EQ(qztest::shell("sha256sum abc.QZD | cut -c1-64 >sum.txt"), 0);
    EXPECT_EQ(row["sha256_out"].get<std::string>() + "\n", readFile("sum.txt"));

    // Left alone, the document's files are summed as they stand.
    ASSERT_EQ(qzconv("abc.ws --checksums --report r.jsonl").status, 0);
    row = readReport("r.jsonl").at(0);
    EXPECT_EQ(row["status"], "exists");
    EXPECT_EQ(row["sha256_in"], "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(row["sha256_out"].get<std::string>() + "\n", readFile("sum.txt"));

    ASSERT_EQ(qzconv("--force abc.ws --report r.jsonl").status, 0);
    row = readReport("r.jsonl").at(0);
    EXPECT_EQ(row["version"], "1.0");
    EXPECT_FALSE(row.contains("sha256_in"));
}

TEST(Rerun, TwoRunsNeverWriteOneReport)
{
    ScratchDir dir;
    writeFile("a.ws", wsDocument("alpha"));
    // A run holding the report's lock: flock(1) keeps it while sleep runs.
    ASSERT_EQ(qztest::shell("touch r.jsonl.partial && (flock r.jsonl.partial sleep 2 >/dev/null 2>&1 &) && sleep 0.3"),
              0);
    qzconvtest::Outcome o = qzconv("a.ws --report r.jsonl");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "qzconv: the report r.jsonl is being written by another run\n");
    EXPECT_FALSE(fs::exists("a.QZD"));
}
