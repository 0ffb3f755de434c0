// The built qzview program run in a scratch directory: forms, output file,
// messages and exit statuses.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"

using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;

namespace {

// Both streams are kept apart from the status, so a test can also require that the stream it does
// not expect anything on stayed empty.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Goes through the shell with args unquoted, so they split at blanks and may carry a redirection
// of their own, such as "- <a.qz". Each run overwrites out.txt and err.txt in the working
// directory, so they are read back at once, and a ScratchDir must be alive before the call.
Outcome qzview(const std::string& args)
{
    int status = qztest::shell(std::string(QZVIEW_BIN) + " " + args + " >out.txt 2>err.txt");
    return {status, readFile("out.txt"), readFile("err.txt")};
}

// A main text opened by \+ and closed by \=, holding one row. As text it comes out as "Hi\n": the
// markers are gone and the CR LF is a plain newline.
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
    // With a start position of 0, rfind can match only at the very beginning, so the result is 0
    // or npos.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("<title>a.qz</title>"), std::string::npos);
}

TEST(QzviewCli, UsageErrorsGiveStatusOneInTheGnuForm)
{
    ScratchDir dir;
    writeFile("a.qz", hi);
    // In order: no document, a form without a document, an unknown option, two documents, -o
    // without its file, an unknown view, and two forms at once. a.qz exists, so status 1 cannot
    // stem from an unreadable document, which gives 2.
    for (const char* args : {"", "--text", "--pdf a.qz", "a.qz b.qz", "-o", "--view=wide a.qz", "--html --text a.qz"}) {
        Outcome r = qzview(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_EQ(r.err.rfind("qzview: ", 0), 0u) << args << ": " << r.err;
        EXPECT_TRUE(qztest::endsWith(r.err, "\nTry 'qzview --help' for more information.\n")) << args << ": " << r.err;
    }
}

TEST(QzviewCli, HelpAndVersionGoToStandardOutput)
{
    ScratchDir dir;
    Outcome help = qzview("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* option : {"Usage: qzview [OPTIONS] DOC", "--text", "--view", "-o,--output", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    Outcome version = qzview("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "qzview 1.0\n");
}

// "-" names standard input as the document and standard output as -o's file.
TEST(QzviewCli, DashIsTheStandardStreams)
{
    ScratchDir dir;
    writeFile("a.qz", hi);
    Outcome in = qzview("--text - <a.qz");
    EXPECT_EQ(in.status, 0);
    EXPECT_EQ(in.out, "Hi\n");
    Outcome both = qzview("-o - - <a.qz");
    EXPECT_EQ(both.status, 0);
    // Standard input has no file name to show, so these words take its place in the title and in
    // messages.
    EXPECT_NE(both.out.find("<title>standard input</title>"), std::string::npos);
    // Had "-" been taken as a file name, the page would stand in a file called "-".
    EXPECT_FALSE(std::filesystem::exists("-"));
    writeFile("plain.txt", "Hello\r\n");
    Outcome foreign = qzview("- <plain.txt");
    EXPECT_EQ(foreign.status, 2);
    EXPECT_EQ(foreign.err, "qzview: standard input: not a Quazel document: it does not begin with \\1qz\n");
}

TEST(QzviewCli, TheReadingViewIsTheDefaultAndThePageViewOnRequest)
{
    ScratchDir dir;
    writeFile("a.qz", hi);
    EXPECT_NE(qzview("a.qz").out.find("<body class=\"reading\">"), std::string::npos);
    EXPECT_NE(qzview("--view reading a.qz").out.find("<body class=\"reading\">"), std::string::npos);
    EXPECT_NE(qzview("--view=page a.qz").out.find("<body class=\"paged\">"), std::string::npos);
}

TEST(QzviewCli, UnreadableDocumentsGiveStatusTwo)
{
    ScratchDir dir;
    writeFile("plain.txt", "Hello\r\n");
    Outcome missing = qzview("--text none.qz");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "qzview: none.qz: No such file or directory\n");
    // Unlike a missing file, a directory can be opened for reading on Linux and fails only when
    // read, so it needs a case of its own.
    std::filesystem::create_directory("folder.qz");
    Outcome folder = qzview("--text folder.qz");
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, "qzview: folder.qz: Is a directory\n");
    Outcome foreign = qzview("--text plain.txt");
    EXPECT_EQ(foreign.status, 2);
    EXPECT_EQ(foreign.out, "");
    EXPECT_EQ(foreign.err, "qzview: plain.txt: not a Quazel document: it does not begin with \\1qz\n");
}

TEST(QzviewCli, MarkedDamageIsToldAndTheStatusIsZero)
{
    ScratchDir dir;
    // The same as hi but without its closing \= line. The row is still shown, so this counts as a
    // success with a message.
    writeFile("cut.qz", "\\1qz\r\n\\+\r\nHi\r\n");
    Outcome r = qzview("--text cut.qz");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "qzview: cut.qz: 1 section ends without its closing \\= line\n");
}
