// qzview -o writes as qzconv writes its outputs: whole or not at all, never
// over the document itself or through a link in the output's place, with
// the document's read and write bits.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/fixtures.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;

namespace {

// Also the reference that the document is compared with, byte for byte, after a refused run.
const std::string hi = "\\1qz\r\n\\+\r\nHi\r\n\\=\r\n";

// The prefix runs in the same shell just before qzview, so a trap, ulimit or umask set there holds
// for it too; "true" stands for no preparation. The status is that of qzview, the last command.
int qzviewAfter(const std::string& prefix, const std::string& args)
{
    return qztest::shell(prefix + "; " + QZVIEW_BIN + " " + args + " >out.txt 2>err.txt");
}

// Sorted, since a directory is listed in no fixed order, so that a test can compare the complete
// listing.
std::vector<std::string> namesHere()
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("."))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(QzviewOutput, TheDocumentItselfIsNeverReplaced)
{
    ScratchDir dir;
    writeFile("a.QZD", hi);
    fs::create_symlink("a.QZD", "link.html");
    // A hard link has a path of its own and is no symlink, so comparing or resolving paths does
    // not reveal it; only the identity of the file does.
    fs::create_hard_link("a.QZD", "second.html");
    for (const char* out : {"a.QZD", "./a.QZD", "link.html", "second.html"}) {
        EXPECT_EQ(qzviewAfter("true", std::string("--html -o ") + out + " a.QZD"), 2) << out;
        EXPECT_EQ(readFile("err.txt"), std::string("qzview: ") + out +
                                           ": it is the document itself (or a link to it); the document is kept\n")
            << out;
        EXPECT_EQ(readFile("a.QZD"), hi) << out;
    }
    // Read from standard input, the document is the file standard input is.
    EXPECT_EQ(qzviewAfter("true", "--html -o a.QZD - <a.QZD"), 2);
    EXPECT_EQ(readFile("a.QZD"), hi);
    // Standard input with another output is accepted, so the refusal above comes from the shared
    // file and not from the use of "-".
    EXPECT_EQ(qzviewAfter("true", "--html -o piped.html - <a.QZD"), 0) << readFile("err.txt");
}

TEST(QzviewOutput, ALinkInTheOutputsPlaceIsReplacedNotFollowed)
{
    ScratchDir dir;
    writeFile("a.QZD", hi);
    writeFile("victim", "keep me");
    fs::create_symlink("victim", "page.html");
    ASSERT_EQ(qzviewAfter("true", "--html -o page.html a.QZD"), 0) << readFile("err.txt");
    EXPECT_EQ(readFile("victim"), "keep me");
    // The link itself gave way to a regular file, which is why its target kept its text.
    EXPECT_FALSE(fs::is_symlink("page.html"));
    EXPECT_TRUE(readFile("page.html").starts_with("<!DOCTYPE html>")) << readFile("page.html");
}

TEST(QzviewOutput, AFailedWriteKeepsTheOldPageWhole)
{
    ScratchDir dir;
    // 18 bytes of hi and 2000 times 19 more make 38,018 bytes.
    writeFile("a.QZD", hi + qztest::repeated("\\+\r\nmore text\r\n\\=\r\n", 2000));
    writeFile("page.html", "the old page");
    // A file size limit of one block: the write fails part way (EFBIG).
    EXPECT_EQ(qzviewAfter("trap '' XFSZ; ulimit -f 1", "--html -o page.html a.QZD"), 2);
    // SIGXFSZ would by default end the process. The trap ignores it, and an ignored signal stays
    // ignored in the programs the shell starts, so the write returns an error that qzview can
    // report.
    EXPECT_TRUE(readFile("err.txt").starts_with("qzview: page.html: cannot write: ")) << readFile("err.txt");
    EXPECT_EQ(readFile("page.html"), "the old page");
    // The exact listing also proves that no partly written file was left beside the old page.
    EXPECT_EQ(namesHere(), (std::vector<std::string>{"a.QZD", "err.txt", "out.txt", "page.html"}));
}

TEST(QzviewOutput, ThePageTakesTheDocumentsReadAndWriteBits)
{
    ScratchDir dir;
    writeFile("a.QZD", hi);
    // Mode 0700: the execute bit is there to show that it is not passed on.
    fs::permissions("a.QZD", fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
    ASSERT_EQ(qzviewAfter("umask 022", "--html -o page.html a.QZD"), 0) << readFile("err.txt");
    struct stat st {};
    ASSERT_EQ(stat("page.html", &st), 0);
    // Under umask 022 a file created with the usual 0666 would get 0644, so 0600 can only follow
    // from the document's bits. The mask drops the file type and keeps the permission and special
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}
