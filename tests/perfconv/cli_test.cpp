// The built perfconv program run in a scratch directory: exit statuses,
// messages, and the files it creates, keeps and removes.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"

namespace fs = std::filesystem;
using qztest::endsWith;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;

namespace {

// The exit status of one run and all it wrote to standard error.
struct Outcome {
    int status;
    std::string err;
};

// Runs in the current folder, so the calling test must hold a ScratchDir while it calls this.
Outcome perfconv(const std::string& args)
{
    int status = qztest::shell(std::string(PERFCONV_BIN) + " " + args + " 2>err.txt");
    Outcome r{status, readFile("err.txt")};
    // Removed once read, so that dir.files() lists what the test and the program made and not this
    // helper's own file.
    fs::remove("err.txt");
    return r;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(Cli, NormalRunLeavesNoTemporaryFile)
{
    ScratchDir dir;
    writeFile("in.wp", "Hi\n");
    Outcome r = perfconv("in.wp out.qz");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.files(), (Names{"in.wp", "out.qz"}));
    // The first header line is exactly six bytes: four characters, then CR LF.
    EXPECT_EQ(readFile("out.qz").substr(0, 6), "\\1qz\r\n");
}

TEST(Cli, OldTemporaryFilesAreEmptiedAndRemoved)
{
    ScratchDir dir;
    writeFile("in.wp", "Hi\n");
    writeFile("main.TMP", "stale text\r\n");
    writeFile("head.TMP", "stale header\r\n");
    EXPECT_EQ(perfconv("in.wp out.qz").status, 0);
    EXPECT_EQ(dir.files(), (Names{"in.wp", "out.qz"}));
    // An absent "stale" shows that the old contents did not run into the new output.
    EXPECT_EQ(readFile("out.qz").find("stale"), std::string::npos);
}

TEST(Cli, NoArgumentsShowTheUsageWithStatusOne)
{
    ScratchDir dir;
    Outcome r = perfconv("");
    // Status 1 is for wrong usage; the fatal errors tested below end with 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("usage:\tperfconv [-mt] <in-file> <out-file>"), std::string::npos);
    EXPECT_EQ(dir.files(), Names{});
}

TEST(Cli, InputThatCannotBeOpened)
{
    ScratchDir dir;
    Outcome r = perfconv("missing.wp out.qz");
    EXPECT_EQ(r.status, 2);
    // The system's reason stands on a line of its own before the program's message. Just the end
    // is compared, so text printed earlier does not matter.
    EXPECT_TRUE(endsWith(r.err, "\nNo such file or directory\nPERFCONV error: can't open missing.wp")) << r.err;
    // No output file either: the input is opened before the output is created.
    EXPECT_EQ(dir.files(), Names{});
}

TEST(Cli, OutputThatCannotBeCreated)
{
    ScratchDir dir;
    writeFile("in.wp", "Hi\n");
    // The folder nodir is not made, so creating the output in it must fail.
    Outcome r = perfconv("in.wp nodir/out.qz");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(endsWith(r.err, "\nPERFCONV error: can't create nodir/out.qz")) << r.err;
}

TEST(Cli, TemporaryFileThatCannotBeCreated)
{
    ScratchDir dir;
    writeFile("in.wp", "Hi\n");
    // A folder bearing the temporary name blocks the file even for a user whom permissions would
    // not stop.
    fs::create_directory("note.TMP");
    Outcome r = perfconv("in.wp out.qz");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(endsWith(r.err, "\nPERFCONV error: can't create temporary note file")) << r.err;
    // The output exists, empty; the temporary file made before stays.
    EXPECT_EQ(readFile("out.qz"), "");
    EXPECT_TRUE(fs::exists("main.TMP"));
}

// One command line that names the same file in two roles: title labels a failure, args goes to the
// program, and message is how standard error must end.
struct Refusal {
    const char* title;
    const char* args;
    const char* message;
};

class SameFile : public ::testing::TestWithParam<Refusal> {};

TEST_P(SameFile, IsRefusedAndTheDocumentKeepsEveryByte)
{
    const Refusal& c = GetParam();
    ScratchDir dir;
    const std::string doc = "Hi\n";
    writeFile("in.wp", doc);
    // A second name for the same file, which comparing paths would not notice.
    fs::create_hard_link("in.wp", "link.wp");
    // The path sub/../in.wp resolves only when sub exists.
    fs::create_directory("sub");
    // Present in every case, as the output of one and the input of another. Its contents are
    // checked afterwards, so a refusal must come before the program empties its temporary files.
    writeFile("main.TMP", doc);
    Outcome r = perfconv(c.args);
    EXPECT_EQ(r.status, 2) << c.title;
    EXPECT_TRUE(endsWith(r.err, c.message)) << c.title << ": " << r.err;
    EXPECT_EQ(readFile("in.wp"), doc) << c.title;
    EXPECT_EQ(readFile("main.TMP"), doc) << c.title;
}

// A clash on the output reads "can't create", one on the input "can't open". ./head.TMP does not
// exist when the program starts, so it must be refused by where it would be, not by comparing
// existing files.
INSTANTIATE_TEST_SUITE_P(
    Cli, SameFile,
    ::testing::Values(Refusal{"the same name", "in.wp in.wp", "\nPERFCONV error: can't create in.wp"},
                      Refusal{"another path", "in.wp sub/../in.wp", "\nPERFCONV error: can't create sub/../in.wp"},
                      Refusal{"a hard link", "in.wp link.wp", "\nPERFCONV error: can't create link.wp"},
                      Refusal{"a temporary file as output", "in.wp main.TMP", "\nPERFCONV error: can't create main.TMP"},
                      Refusal{"a temporary file that does not exist yet", "in.wp ./head.TMP",
                              "\nPERFCONV error: can't create ./head.TMP"},
                      Refusal{"a temporary file as input", "main.TMP out.qz", "\nPERFCONV error: can't open main.TMP"}));

TEST(Cli, FailedWriteOfTheOutputIsFatalAndKeepsTheTemporaryFiles)
{
    ScratchDir dir;
    writeFile("in.wp", "Hi\n");
    // On Linux /dev/full opens normally and fails each write for lack of space, so the error
    // appears while writing and not when the output is created.
    Outcome r = perfconv("in.wp /dev/full");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(endsWith(r.err, "\nPERFCONV error: can't write /dev/full")) << r.err;
    EXPECT_TRUE(fs::exists("main.TMP"));
}

// A prefix head: the mark, WPC, the document offset 16, product 1, the file
// type and the major version; then "Hi" and a hard return.
std::string versionHead(int fileType, int major)
{
    // The offset is stored lowest byte first. Product, file type and major version land at offsets
    // 8, 9 and 10, and the head is 4 + 12 = 16 bytes, so the text starts just where the offset
    // points.
    return "\xFFWPC" + qztest::bytes({16, 0, 0, 0, 1, fileType, major, 0, 0, 0, 0, 0}) + "Hi\n";
}

// A file whose prefix names another WordPerfect is refused before the output
// is touched: no output made, an earlier one kept, the reason on standard
// error, exit status 2.
TEST(Cli, OtherWordPerfectVersionsAreRefused)
{
    struct Case {
        std::string document;
        std::string reason;
    };
    // File type 0x2C is refused with either major version; 0x0A is refused here for its version 7,
    // while the next test has it accepted with version 2.
    const Case cases[] = {
        {versionHead(0x2C, 3), "WordPerfect for Macintosh"},
        {versionHead(0x2C, 0), "WordPerfect for Macintosh"},
        {versionHead(0x0A, 7), "WordPerfect, unknown version 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ScratchDir dir;
        writeFile("in.wp", c.document);
        Outcome r = perfconv("in.wp out.qz");
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(endsWith(r.err, "\nPERFCONV error: " + c.reason + ", not 4.2 or 5.x: in.wp")) << r.err;
        // Checked before the earlier out.qz is written, since this first run must show that no
        // output is made; the second shows that an existing one survives.
        EXPECT_EQ(dir.files(), (Names{"in.wp"}));
        writeFile("out.qz", "earlier");
        EXPECT_EQ(perfconv("in.wp out.qz").status, 2);
        EXPECT_EQ(readFile("out.qz"), "earlier");
    }
}

// Whatever else starts with 0xFF is read as 5.0: the Far-East variant (file
// type 0x3A, whose characters are pairs of 0x21 and the character), another
// product, a short document offset.
TEST(Cli, EveryOtherFileStartingWithFFIsReadAsFiveZero)
{
    std::string far = versionHead(0x3A, 0);
    // The last three bytes are "Hi" and the hard return; the two letters become the pairs "!H" and
    // "!i", and the return stays.
    far.replace(far.size() - 3, 2, "!H!i");
    std::string product = versionHead(0x0A, 2);
    // Offset 8 is the product byte, 1 in the head as built.
    product[8] = 5;
    // The mark and the offset take 4 + 4 = 8 bytes, so the text follows at once and the head has
    // no product, type or version.
    std::string shortOffset = versionHead(0x0A, 2).substr(0, 4) + qztest::bytes({8, 0, 0, 0}) + "Hi\n";
    for (const std::string& doc : {far, product, shortOffset}) {
        ScratchDir dir;
        writeFile("in.wp", doc);
        Outcome r = perfconv("in.wp out.qz");
        EXPECT_EQ(r.status, 0) << r.err;
        // All three must give the same text and paragraph end, so neither the pairs nor the head's
        // bytes may come between the letters.
        EXPECT_NE(readFile("out.qz").find("Hi\\,"), std::string::npos);
    }
}
