// The built starconv program run in a scratch directory: exit statuses,
// the lines on standard output and standard error, and the files it
// creates, keeps and removes.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"
#include "tests/starconv/starconv_fixture.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;
using startest::bannerText;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The shell runs in the current directory, so the calling test must keep a ScratchDir alive. The
// arguments are pasted in unquoted, so an empty string passes none. Both capture files are removed
// once read, which keeps them out of what dir.files() lists later.
Outcome starconv(const std::string& args)
{
    int status = qztest::shell(std::string(STARCONV_BIN) + " " + args + " >out.txt 2>err.txt");
    Outcome r{status, readFile("out.txt"), readFile("err.txt")};
    fs::remove("out.txt");
    fs::remove("err.txt");
    return r;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(Cli, ConversionRemovesItsTemporaryFiles)
{
    ScratchDir dir;
    writeFile("doc.ws", ".HE Top\r\n.FO Foot\r\nText\r\n");
    // A file left from an earlier run: its text must not reach the output, and it must be gone
    // afterwards like the temporary files the run makes itself.
    writeFile("main.TMP", "stale text\r\n");
    Outcome r = starconv("doc.ws");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "    Converting to file: doc.QZD \n");
    EXPECT_EQ(r.err, bannerText);
    EXPECT_EQ(dir.files(), (Names{"doc.QZD", "doc.ws"}));
    std::string output = readFile("doc.QZD");
    EXPECT_EQ(output.find("stale"), std::string::npos);
    EXPECT_NE(output.find("\\HD\r\n\\+\r\n Top\\,\r\n\\+\r\n\\=\r\n\\FD\r\n\\+\r\n Foot\\,\r\n"), std::string::npos);
}

// The temporary header file is emptied for the second header: nothing of
// the longer first one may remain behind it.
TEST(Cli, SecondHeaderReplacesTheFirstInItsFile)
{
    ScratchDir dir;
    writeFile("doc.ws", ".HE A much longer first title\r\n.HE Two\r\nx\r\n");
    EXPECT_EQ(starconv("doc.ws").status, 0);
    // The header group holds only the second title. Two blocks with nothing but \, stand before x,
    // as each .HE line leaves an empty line in the text.
    EXPECT_EQ(readFile("doc.QZD"),
              startest::header() + qztest::crlfLines({"\\HD", "\\+", " Two\\,", "\\+", "\\=",
                                                      "\\+", "\\,", "\\+", "\\+", "\\,", "\\+",
                                                      "\\+", "x\\,", "\\+", "\\="}));
}

TEST(Cli, OutputKeepsTheInputsDirectory)
{
    ScratchDir dir;
    // The dot in the directory name must not be taken for the start of the extension: cutting
    // there would give old.QZD.
    fs::create_directory("old.v2");
    writeFile("old.v2/x.ws", "Text");
    EXPECT_EQ(starconv("old.v2/x.ws").status, 0);
    EXPECT_TRUE(fs::exists("old.v2/x.QZD"));
    EXPECT_FALSE(fs::exists("old.QZD"));
}

TEST(Cli, FatalErrorLeavesTheEmptyOutputAndTheTemporaryFiles)
{
    ScratchDir dir;
    writeFile("doc.ws", "Text");
    // The missing trick file is noticed only after the output and the four temporary files exist,
    // and a fatal end removes none of them.
    Outcome r = starconv("doc.ws -t:none.tm");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, bannerText + "\nSTARCONV error: can't open none.tm");
    EXPECT_EQ(dir.files(), (Names{"doc.QZD", "doc.ws", "foot.TMP", "head.TMP", "main.TMP", "note.TMP"}));
    EXPECT_EQ(readFile("doc.QZD"), "");
}

TEST(Cli, UsageHasStatusOne)
{
    ScratchDir dir;
    // Without a file name the run ends before it creates anything, and its status 1 differs from
    // the 2 of a fatal error.
    Outcome r = starconv("");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, bannerText + "USAGE: starconv filename [-t:trickmacrofile] [-s]\n");
    EXPECT_EQ(dir.files(), Names{});
}

// A temporary file named as the input, or as the trick file, would be
// emptied before it is read.
TEST(Cli, TemporaryFileAsInputIsRefused)
{
    ScratchDir dir;
    writeFile("main.TMP", "precious");
    writeFile("doc.ws", "Text");
    Outcome r = starconv("main.TMP");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, bannerText + "\nSTARCONV error: can't open main.TMP");
    r = starconv("doc.ws -t:main.TMP");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, bannerText + "\nSTARCONV error: can't open main.TMP");
    EXPECT_EQ(readFile("main.TMP"), "precious");
}

TEST(Cli, SamplesConvert)
{
    ScratchDir dir;
    fs::path samples = fs::path(QZ_SOURCE_DIR) / "samples";
    // The samples are copied because the output goes beside the input, which would otherwise be
    // the source tree.
    fs::copy_file(samples / "letter.ws", "letter.ws");
    fs::copy_file(samples / "greek.tm", "greek.tm");
    Outcome plain = starconv("letter.ws");
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err, bannerText);
    std::string output = readFile("letter.QZD");
    EXPECT_NE(output.find("\\pPL  132\r\n"), std::string::npos);
    // This run writes letter.QZD again, so the plain output has to be read before it.
    Outcome trick = starconv("letter.ws -t:greek.tm");
    EXPECT_EQ(trick.status, 0);
    EXPECT_EQ(trick.err, bannerText);
    EXPECT_NE(readFile("letter.QZD").find("\\7p\\1"), std::string::npos);
}
