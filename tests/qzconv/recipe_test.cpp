// The archive recipe on GNU parallel (docs/parallel-recipe.sh): on this
// machine alone, and over three ssh logins to an sshd the test starts. The
// tree holds documents whose output names clash inside a folder larger than
// a chunk: every document is converted exactly once, the outputs are those
// of one qzconv -r run, and a --force rerun writes them again the same.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "tests/qzconv/qzconv_rig.h"
#include "tests/support/fixtures.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::writeFile;

namespace {

const std::string recipe = std::string(QZ_SOURCE_DIR) + "/docs/parallel-recipe.sh";

// The tree: in tree/big, 40 documents where memoK.1 and memoK.2 share the
// short name memoK.QZD and so both keep their whole names; small folders of
// a few documents; a name with a line end, one that is not UTF-8; a picture.
std::map<std::string, std::string> makeTree()
{
    std::map<std::string, std::string> documents;
    for (int k = 0; k < 20; ++k) {
        documents["tree/big/memo" + std::to_string(k) + ".1"] = "first" + std::to_string(k);
        documents["tree/big/memo" + std::to_string(k) + ".2"] = "second" + std::to_string(k);
    }
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < 3; ++i)
            documents["tree/small" + std::to_string(f) + "/d" + std::to_string(i) + ".ws"] =
                "small" + std::to_string(f) + "x" + std::to_string(i);
    documents["tree/small0/deeper/new\nline.ws"] = "newline";
    documents["tree/small1/caf\xE9.ws"] = "latin";
    for (const auto& [path, word] : documents) {
        fs::create_directories(fs::path(path).parent_path());
        writeFile(path, qzconvtest::wsDocument(word));
    }
    writeFile("tree/small2/picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    return documents;
}

// The outputs below dir, by their path there.
std::map<std::string, std::string> outputsBelow(const std::string& dir)
{
    std::map<std::string, std::string> outputs;
    for (const std::string& name : qzconvtest::filesBelow(dir))
        outputs[name] = readFile(fs::path(dir) / name);
    return outputs;
}

// The report's rows; the byte of a name that is not UTF-8 (\udcXX, which
// JSON readers refuse) read as the private character U+F7XX.
std::vector<nlohmann::json> readRows(const std::string& path)
{
    std::vector<nlohmann::json> rows;
    std::string text = readFile(path);
    for (size_t at = text.find("\\udc"); at != std::string::npos; at = text.find("\\udc", at))
        text.replace(at, 4, "\\uf7");
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        rows.push_back(nlohmann::json::parse(line));
    return rows;
}

struct RecipeRun {
    int status = -1;
    std::string err;
};

RecipeRun runRecipe(const std::string& environment, const std::string& options, int chunk = 10)
{
    RecipeRun run;
    run.status = qztest::shell(environment + " QZCONV=" + QZCONV_BIN + " CHUNK=" + std::to_string(chunk) + " sh " +
                               recipe +
                               " files.list hosts tree out report.jsonl " + options + " 2>recipe-err.txt");
    run.err = readFile("recipe-err.txt") + readFile("report.jsonl.jobs/messages.txt");
    return run;
}

// Runs the recipe over the hosts file already written, and checks it
// against one qzconv -r run over the same tree.
void checkRecipe(const std::string& environment)
{
    std::map<std::string, std::string> documents = makeTree();
    ASSERT_EQ(qztest::shell("find tree -type f -print0 >files.list"), 0);
    ASSERT_EQ(qzconvtest::qzconv("-q -r -o single tree").status, 0);
    std::map<std::string, std::string> single = outputsBelow("single/tree");
    ASSERT_EQ(single.size(), documents.size());
    EXPECT_EQ(single.count("big/memo7.1.QZD"), 1u);
    EXPECT_EQ(single.at("big/memo7.2.QZD"), qzconvtest::wsConverted("second7"));

    for (const char* options : {"", "--force"}) {
        RecipeRun run = runRecipe(environment, options);
        ASSERT_EQ(run.status, 0) << options << run.err;
        EXPECT_NE(run.err.find("parallel-recipe.sh: " + std::to_string(documents.size() + 1) +
                               " documents, each reported once: " + std::to_string(documents.size()) +
                               " converted, 1 not-a-document\n"),
                  std::string::npos)
            << options << run.err;
        EXPECT_EQ(outputsBelow("out"), single) << options;
        std::vector<nlohmann::json> report = readRows("report.jsonl");
        std::set<std::string> inputs;
        for (const nlohmann::json& r : report) {
            EXPECT_TRUE(inputs.insert(r["input"].get<std::string>()).second) << r;
            EXPECT_EQ(r["status"], r["format"] == "not-a-document" ? "not-a-document" : "converted") << r;
        }
        EXPECT_EQ(inputs.size(), documents.size() + 1) << options;
        // The big folder went whole to one job: 40, then 3 folders of small ones, ...
        EXPECT_EQ(qzconvtest::filesBelow("report.jsonl.jobs/chunks").size(), 3u) << options;
    }

    // A plain rerun leaves every output alone and keeps what was known, also
    // when the list is cut otherwise (into one chunk, then into many).
    for (int chunk : {10, 1000, 3}) {
        RecipeRun again = runRecipe(environment, "", chunk);
        ASSERT_EQ(again.status, 0) << chunk << again.err;
        for (const nlohmann::json& r : readRows("report.jsonl")) {
            if (r["format"] == "not-a-document")
                continue;
            EXPECT_EQ(r["status"], "exists") << chunk << r;
            EXPECT_EQ(r["previous"]["status"], "converted") << chunk << r;
        }
        EXPECT_EQ(outputsBelow("out"), single) << chunk;
    }
}

// An sshd started for the test, stopped with it.
class LocalLogins {
public:
    explicit LocalLogins(const std::string& dir) : dir_(dir)
    {
        fs::create_directories(dir);
        status_ = qztest::shell("sh " + std::string(QZ_SOURCE_DIR) + "/tests/qzconv/local-sshd.sh " + dir +
                                " 2>" + dir + "/start.txt");
    }
    ~LocalLogins()
    {
        if (fs::exists(dir_ + "/sshd.pid"))
            qztest::shell("kill \"$(cat " + dir_ + "/sshd.pid)\"");
    }
    LocalLogins(const LocalLogins&) = delete;
    LocalLogins& operator=(const LocalLogins&) = delete;
    int status() const { return status_; }
    std::string messages() const { return readFile(dir_ + "/start.txt"); }

private:
    std::string dir_;
    int status_ = -1;
};

}  // namespace

TEST(Recipe, OnThisMachineEveryDocumentOnceAsOneRunNamesThem)
{
    QZ_NEED_TOOL(qztest::haveCommand("parallel"), "GNU parallel is not installed");
    qztest::ScratchDir dir;
    writeFile("hosts", ":\n");
    checkRecipe("");
}

TEST(Recipe, OverThreeSshLoginsEveryDocumentOnceAsOneRunNamesThem)
{
    QZ_NEED_TOOL(qztest::haveCommand("parallel"), "GNU parallel is not installed");
    qztest::ScratchDir dir;
    LocalLogins logins(fs::current_path().string() + "/sshd");
    QZ_NEED_TOOL(logins.status() != 77, "no sshd can be started here: " + logins.messages());
    ASSERT_EQ(logins.status(), 0) << logins.messages();
    writeFile("hosts", "login1\nlogin2\nlogin3\n");
    checkRecipe("PARALLEL_SSH='ssh -F " + fs::current_path().string() + "/sshd/ssh_config'");
    // Each login ran one of the three jobs, and none said a word.
    std::string log = readFile("report.jsonl.jobs/jobs.log");
    for (const char* login : {"login1", "login2", "login3"})
        EXPECT_NE(log.find(std::string("\t") + login + "\t"), std::string::npos) << login << "\n" << log;
    EXPECT_EQ(readFile("report.jsonl.jobs/messages.txt"), "");
}
