// File lists for the built qzconv: --files-from (a file or standard input,
// one name a line or NUL-separated with -0), --list's output with -0, and
// --base, which mirrors each input's path below it into the -o folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/qzconv/qzconv_rig.h"
#include "tests/support/fixtures.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;
using qzconvtest::filesBelow;
using qzconvtest::qzconv;
using qzconvtest::readReport;
using qzconvtest::recordOf;
using qzconvtest::wsConverted;
using qzconvtest::wsDocument;
using Names = std::vector<std::string>;

namespace {

// A small archive: two documents of one folder that share their short
// output name, one whose name holds a line end, one in a folder below, and
// a picture.
void makeArchive()
{
    fs::create_directories("docs/sub");
    writeFile("docs/picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    writeFile("docs/x.dec", wsDocument("december"));
    writeFile("docs/x.nov", wsDocument("november"));
    writeFile("docs/two\nlines.ws", wsDocument("lines"));
    writeFile("docs/sub/deep.ws", wsDocument("deep"));
}

}  // namespace

TEST(Lists, FindPrint0IntoFilesFromWithBaseMirrorsTheTree)
{
    ScratchDir dir;
    makeArchive();
    // The picture is counted as a walk counts it, not as a file named on
    // the command line: no message, no failure.
    ASSERT_EQ(qztest::shell(std::string("find docs -type f -print0 | ") + QZCONV_BIN +
                            " --files-from - -0 --base docs -o out --report r.jsonl 2>err.txt"),
              0);
    EXPECT_EQ(readFile("err.txt"), "4 converted, 0 with complaints, 0 suspect, 0 failed, 1 skipped (1 not a document)\n");
    EXPECT_EQ(recordOf(readReport("r.jsonl"), "docs/picture.png")["status"], "not-a-document");
    EXPECT_EQ(filesBelow("out"), (Names{"sub/deep.QZD", "two\nlines.QZD", "x.dec.QZD", "x.nov.QZD"}));
    EXPECT_EQ(readFile("out/two\nlines.QZD"), wsConverted("lines"));
    EXPECT_EQ(readFile("out/x.nov.QZD"), wsConverted("november"));
    EXPECT_EQ(readFile("out/sub/deep.QZD"), wsConverted("deep"));
    EXPECT_EQ(recordOf(readReport("r.jsonl"), "docs/two\nlines.ws")["output"], "out/two\nlines.QZD");

    // The same names as a walk of the folder gives them.
    ASSERT_EQ(qzconv("-r -o walked docs").status, 0);
    EXPECT_EQ(filesBelow("walked/docs"), filesBelow("out"));

    // One name a line, from a file; an absolute --base; a folder walked
    // with -r beside a file of it.
    ASSERT_EQ(qztest::shell("printf 'docs/x.dec\\n\\ndocs/sub\\n' >list.txt"), 0);
    qzconvtest::Outcome o = qzconv("-r --files-from list.txt --base \"$PWD/docs\" -o again");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(filesBelow("again"), (Names{"sub/deep.QZD", "x.QZD"}));
}

TEST(Lists, InputsOutsideTheBaseFailAndTheOthersGoOn)
{
    ScratchDir dir;
    makeArchive();
    writeFile("elsewhere.ws", wsDocument("elsewhere"));
    qzconvtest::Outcome o = qzconv("--base docs -o out docs/sub/deep.ws elsewhere.ws");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("qzconv: elsewhere.ws: failed: not below the --base folder " + fs::current_path().string() +
                         "/docs\n"),
              std::string::npos)
        << o.err;
    EXPECT_EQ(filesBelow("out"), (Names{"sub/deep.QZD"}));
    EXPECT_EQ(qzconv("--base docs docs/sub/deep.ws").status, 1);
    EXPECT_EQ(qzconv("--files-from missing.txt").status, 2);
    EXPECT_EQ(qzconv("").status, 1);
}

TEST(Lists, TwoFoldersThatReadAlikeBelowTheBaseDoNotShareAnOutputFolder)
{
    ScratchDir dir;
    fs::create_directories("docs/sub/x");
    fs::create_directories("docs/sub/y");
    fs::create_directories("docs/y");
    writeFile("docs/sub/y/f.ws", wsDocument("hidden"));
    writeFile("docs/y/f.ws", wsDocument("plain"));
    fs::create_directory_symlink("sub/x", "docs/l");
    // docs/l/../y reads as docs/y, but lies in docs/sub/y.
    qzconvtest::Outcome o = qzconv("--base docs -o out docs/l/../y/f.ws docs/y/f.ws --report r.jsonl");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("qzconv: docs/y/f.ws: failed: another folder's outputs go to the same output folder (y)"),
              std::string::npos)
        << o.err;
    EXPECT_EQ(readFile("out/y/f.QZD"), wsConverted("hidden"));
    EXPECT_EQ(recordOf(readReport("r.jsonl"), "docs/y/f.ws")["status"], "failed");
}

TEST(Lists, ListOutputNulSeparated)
{
    ScratchDir dir;
    makeArchive();
    qzconvtest::Outcome o = qzconv("--list -0 -r docs/two*");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, std::string("ws\t7-bit text\tdocs/two\nlines.ws") + '\0');
}
