// starconv in a folder others can write to: links planted at the temporary
// names are never followed, an output that reaches the document, the trick
// file or a temporary file through links is refused, input that cannot seek
// converts as a file does, closed standard descriptors stay out of the
// document, and a failed write leaves no part of one.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "tests/support/fixtures.h"
#include "tests/starconv/starconv_fixture.h"

namespace fs = std::filesystem;
using qztest::crlfLines;
using qztest::Link;
using qztest::LinkStep;
using qztest::makeLink;
using qztest::PlantedCase;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;

namespace {

using Names = std::vector<std::string>;

const std::string text = "text\r\n";
std::string textConverted() { return startest::header() + crlfLines({"\\+", "text\\,", "\\+", "\\="}); }

int starconv(const std::string& args)
{
    return qztest::shell(std::string(STARCONV_BIN) + " " + args + " >out.txt 2>err.txt");
}

class PlantedLink : public ::testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedLink, IsReplacedAndItsTargetKept)
{
    const PlantedCase& c = GetParam();
    ScratchDir dir;
    writeFile("doc.ws", text);
    if (c.targetExists)
        writeFile("victim.txt", "precious\n");
    makeLink(c.kind, "victim.txt", c.temp);
    EXPECT_EQ(starconv("doc.ws"), 0) << readFile("err.txt");
    EXPECT_EQ(readFile("doc.QZD"), textConverted());
    fs::remove("out.txt");
    fs::remove("err.txt");
    if (c.targetExists) {
        EXPECT_EQ(readFile("victim.txt"), "precious\n");
        EXPECT_EQ(fs::hard_link_count("victim.txt"), 1u);
        EXPECT_EQ(dir.files(), (Names{"doc.QZD", "doc.ws", "victim.txt"}));
    } else {
        EXPECT_EQ(dir.files(), (Names{"doc.QZD", "doc.ws"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Starconv, PlantedLink,
                         ::testing::Values(PlantedCase{"main.TMP", Link::symbolic, true},
                                           PlantedCase{"note.TMP", Link::symbolic, true},
                                           PlantedCase{"head.TMP", Link::symbolic, true},
                                           PlantedCase{"foot.TMP", Link::symbolic, true},
                                           PlantedCase{"foot.TMP", Link::symbolic, false},
                                           PlantedCase{"main.TMP", Link::hard, true},
                                           PlantedCase{"note.TMP", Link::hard, true},
                                           PlantedCase{"head.TMP", Link::hard, true},
                                           PlantedCase{"foot.TMP", Link::hard, true}),
                         [](const auto& info) { return qztest::plantedName(info.param); });

struct OutputCase {
    const char* title;
    std::vector<std::string> kept;  // files that must keep their bytes
    std::vector<LinkStep> links;    // made in order; the output is doc.QZD
    const char* args;
};

class LinkedOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(LinkedOutput, IsRefusedAndNothingIsLost)
{
    const OutputCase& c = GetParam();
    ScratchDir dir;
    writeFile("doc.ws", text);
    writeFile("tricks", "pi 7 p");
    for (const std::string& k : c.kept)
        if (!fs::exists(k))
            writeFile(k, "earlier run\r\n");
    for (const LinkStep& l : c.links)
        makeLink(l.kind, l.target, l.name);
    std::map<std::string, std::string> before;
    for (const std::string& k : c.kept)
        before[k] = readFile(k);
    EXPECT_EQ(starconv(c.args), 2) << c.title;
    EXPECT_EQ(readFile("err.txt"), startest::bannerText + "\nSTARCONV error: can't create doc.QZD") << c.title;
    for (const std::string& k : c.kept)
        EXPECT_EQ(readFile(k), before[k]) << c.title << ": " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Starconv, LinkedOutput,
    ::testing::Values(
        OutputCase{"a dangling link to main.TMP", {"doc.ws"}, {{Link::symbolic, "main.TMP", "doc.QZD"}}, "doc.ws"},
        OutputCase{"a dangling link to foot.TMP", {"doc.ws"}, {{Link::symbolic, "foot.TMP", "doc.QZD"}}, "doc.ws"},
        OutputCase{"a link to an earlier head.TMP", {"head.TMP"}, {{Link::symbolic, "head.TMP", "doc.QZD"}}, "doc.ws"},
        OutputCase{"a link to an earlier note.TMP", {"note.TMP"}, {{Link::symbolic, "note.TMP", "doc.QZD"}}, "doc.ws"},
        OutputCase{"a hard link to an earlier main.TMP", {"main.TMP"}, {{Link::hard, "main.TMP", "doc.QZD"}}, "doc.ws"},
        OutputCase{"a hard link to an earlier head.TMP", {"head.TMP"}, {{Link::hard, "head.TMP", "doc.QZD"}}, "doc.ws"},
        OutputCase{"a hard link to the trick file", {"tricks"}, {{Link::hard, "tricks", "doc.QZD"}}, "doc.ws -t:tricks"},
        OutputCase{"a link to a link to the trick file",
                   {"tricks"},
                   {{Link::symbolic, "tricks", "mid"}, {Link::symbolic, "mid", "doc.QZD"}},
                   "doc.ws -t:tricks"},
        OutputCase{"a hard link to the document", {"doc.ws"}, {{Link::hard, "doc.ws", "doc.QZD"}}, "doc.ws"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The document comes from a FIFO: a stream that cannot seek, copied whole
// first and converted as the file would be.
TEST(UnseekableInput, ConvertsAsTheFileDoes)
{
    ScratchDir dir;
    fs::create_directory("fifo");
    writeFile("doc.ws", ".HE Top\r\ntext\r\n");
    ASSERT_EQ(starconv("doc.ws"), 0);
    ASSERT_EQ(mkfifo("fifo/doc.ws", 0600), 0);
    EXPECT_EQ(qztest::shell("cat doc.ws >fifo/doc.ws & cd fifo && " + std::string(STARCONV_BIN) + " doc.ws >/dev/null 2>&1"),
              0);
    EXPECT_EQ(readFile("fifo/doc.QZD"), readFile("doc.QZD"));
    EXPECT_NE(readFile("doc.QZD").find("\\HD\r\n\\+\r\n Top\\,\r\n"), std::string::npos);
}

// Started with standard input and error closed (or all three), the run
// gives none of them to the document, and its messages go nowhere.
TEST(ClosedDescriptors, StayOutOfTheDocument)
{
    for (const char* closing : {"<&- 2>&-", "<&- >&- 2>&-"}) {
        ScratchDir dir;
        // Two thousand unknown codes inside the word, each dropped with a
        // complaint: more messages than a buffer holds before it is written.
        writeFile("doc.ws", "te" + std::string(2000, '\x10') + "xt\r\n");
        EXPECT_EQ(qztest::shell(std::string(STARCONV_BIN) + " doc.ws " + closing), 0) << closing;
        EXPECT_EQ(readFile("doc.QZD"), textConverted()) << closing;
        EXPECT_EQ(dir.files(), (Names{"doc.QZD", "doc.ws"})) << closing;
    }
}

// Every file limited to 512 bytes: the temporary files fit, the document
// (its thirty header lines and the text) does not. The failed write leaves
// the output empty, not cut off at the limit.
TEST(FailedWrite, LeavesTheOutputEmpty)
{
    ScratchDir dir;
    writeFile("doc.ws", qztest::repeated("The quick brown fox jumps over the lazy dog.\r\n", 4));
    EXPECT_EQ(qztest::shell("trap '' XFSZ; ulimit -f 1; " + std::string(STARCONV_BIN) + " doc.ws >/dev/null 2>err.txt"), 2);
    EXPECT_TRUE(readFile("err.txt").ends_with("\nSTARCONV error: can't write doc.QZD")) << readFile("err.txt");
    EXPECT_EQ(readFile("doc.QZD"), "");
}

}  // namespace
