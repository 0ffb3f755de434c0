// The built qzview program run in a scratch directory: forms, output file,
// messages and exit statuses.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"

using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;

namespace {

// Runs the program through the shell and compares its exit status and both output streams with
// exact expectations. Each test first creates a scratch directory and then writes its input there
// by relative name; the helper captures the streams in files beside it and returns them as an
// Outcome. The statuses checked are 0 for a rendering, 1 for wrong arguments and 2 for a document
// that cannot be rendered.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome qzview(const std::string& args)
{
    // The arguments reach the shell unquoted, so one string can hold several of them. Every run
    // overwrites out.txt and err.txt, which is why both are read into the result before another
    // run can start.
    int status = qztest::shell(std::string(QZVIEW_BIN) + " " + args + " >out.txt 2>err.txt");
    return {status, readFile("out.txt"), readFile("err.txt")};
}

const std::string hi = "\\1qz\r\n\\+\r\nHi\r\n\\=\r\n";

}  // namespace

TEST(QzviewCli, TextGoesToStandardOutput)
{
    ScratchDir dir;
    writeFile("a.qz", hi);
    Outcome r = qzview("--text a.qz");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Hi\n");
    EXPECT_EQ(r.err, "");
}

TEST(QzviewCli, APageIsTheDefaultAndGoesToTheNamedFile)
{
    ScratchDir dir;
    writeFile("a.qz", hi);
    Outcome r = qzview("-o page.html a.qz");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    std::string page = readFile("page.html");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("<title>a.qz</title>"), std::string::npos);
}

TEST(QzviewCli, UsageErrorsGiveStatusOne)
{
    ScratchDir dir;
    writeFile("a.qz", hi);
    // In turn: nothing at all, a form without a document, an unknown option, two documents, and -o
    // without its file name.
    for (const char* args : {"", "--text", "--pdf a.qz", "a.qz b.qz", "-o"}) {
        Outcome r = qzview(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_EQ(r.err, "usage: qzview [--html|--text] [-o FILE] DOC\n") << args;
    }
}

TEST(QzviewCli, UnreadableDocumentsGiveStatusTwo)
{
    ScratchDir dir;
    writeFile("plain.txt", "Hello\r\n");
    Outcome missing = qzview("--text none.qz");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "qzview: cannot read none.qz: No such file or directory\n");
    // On Linux a directory can be opened for reading and only the read fails, so this takes
    // another path than the missing file.
    std::filesystem::create_directory("folder.qz");
    Outcome folder = qzview("--text folder.qz");
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, "qzview: cannot read folder.qz: Is a directory\n");
    Outcome foreign = qzview("--text plain.txt");
    EXPECT_EQ(foreign.status, 2);
    EXPECT_EQ(foreign.out, "");
    EXPECT_EQ(foreign.err, "qzview: plain.txt: not a Quazel document: it does not begin with \\1qz\n");
}

TEST(QzviewCli, MarkedDamageIsToldAndTheStatusIsZero)
{
    ScratchDir dir;
    writeFile("cut.qz", "\\1qz\r\n\\+\r\nHi\r\n");
    Outcome r = qzview("--text cut.qz");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "qzview: cut.qz: 1 section ends without its closing \\= line\n");
}
