// perfconv in a folder others can write to: links planted at the temporary
// names are never followed, an output that reaches the input or a temporary
// file through links is refused, input that cannot seek converts as a file
// does, and closed standard descriptors stay out of the document.

#include <gtest/gtest.h>

#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/fixtures.h"

namespace fs = std::filesystem;
using qztest::crlfLines;
using qztest::endsWith;
using qztest::fills;
using qztest::Link;
using qztest::LinkStep;
using qztest::makeLink;
using qztest::PlantedCase;
using qztest::perfHeader;
using qztest::readFile;
using qztest::repeated;
using qztest::ScratchDir;
using qztest::writeFile;

namespace {

using Names = std::vector<std::string>;

const std::string hi = "Hi\n";
std::string hiConverted() { return perfHeader + crlfLines({"\\+", fills(10) + "Hi\\,", "\\="}); }

int perfconv(const std::string& args) { return qztest::shell(std::string(PERFCONV_BIN) + " " + args + " 2>err.txt"); }

class PlantedLink : public ::testing::TestWithParam<PlantedCase> {};

// The link is replaced by a private file of the run: its target keeps every
// byte (or is never created) and the conversion is the ordinary one.
TEST_P(PlantedLink, IsReplacedAndItsTargetKept)
{
    const PlantedCase& c = GetParam();
    ScratchDir dir;
    writeFile("in.wp", hi);
    if (c.targetExists)
        writeFile("victim.txt", "precious\n");
    makeLink(c.kind, "victim.txt", c.temp);
    EXPECT_EQ(perfconv("in.wp out.qz"), 0) << readFile("err.txt");
    EXPECT_EQ(readFile("out.qz"), hiConverted());
    fs::remove("err.txt");
    if (c.targetExists) {
        EXPECT_EQ(readFile("victim.txt"), "precious\n");
        EXPECT_EQ(fs::hard_link_count("victim.txt"), 1u);
        EXPECT_EQ(dir.files(), (Names{"in.wp", "out.qz", "victim.txt"}));
    } else {
        EXPECT_EQ(dir.files(), (Names{"in.wp", "out.qz"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Perfconv, PlantedLink,
                         ::testing::Values(PlantedCase{"main.TMP", Link::symbolic, true},
                                           PlantedCase{"note.TMP", Link::symbolic, true},
                                           PlantedCase{"head.TMP", Link::symbolic, true},
                                           PlantedCase{"main.TMP", Link::symbolic, false},
                                           PlantedCase{"head.TMP", Link::symbolic, false},
                                           PlantedCase{"main.TMP", Link::hard, true},
                                           PlantedCase{"note.TMP", Link::hard, true},
                                           PlantedCase{"head.TMP", Link::hard, true}),
                         [](const auto& info) { return qztest::plantedName(info.param); });

struct OutputCase {
    const char* title;
    std::vector<std::string> earlierTemps;  // files left by an earlier run
    std::vector<LinkStep> links;           // made in order; the output is out.qz
};

class LinkedOutput : public ::testing::TestWithParam<OutputCase> {};

// Nothing the output reaches is emptied or replaced: the input and the
// files of an earlier run keep their bytes.
TEST_P(LinkedOutput, IsRefusedAndNothingIsLost)
{
    const OutputCase& c = GetParam();
    ScratchDir dir;
    writeFile("in.wp", hi);
    for (const std::string& t : c.earlierTemps)
        writeFile(t, "earlier run\r\n");
    for (const LinkStep& l : c.links)
        makeLink(l.kind, l.target, l.name);
    EXPECT_EQ(perfconv("in.wp out.qz"), 2) << c.title;
    EXPECT_TRUE(endsWith(readFile("err.txt"), "\nPERFCONV error: can't create out.qz")) << c.title << readFile("err.txt");
    EXPECT_EQ(readFile("in.wp"), hi) << c.title;
    for (const std::string& t : c.earlierTemps)
        EXPECT_EQ(readFile(t), "earlier run\r\n") << c.title;
}

INSTANTIATE_TEST_SUITE_P(
    Perfconv, LinkedOutput,
    ::testing::Values(OutputCase{"a dangling link to main.TMP", {}, {{Link::symbolic, "main.TMP", "out.qz"}}},
                      OutputCase{"a dangling link to head.TMP", {}, {{Link::symbolic, "head.TMP", "out.qz"}}},
                      OutputCase{"a link to an earlier note.TMP", {"note.TMP"}, {{Link::symbolic, "note.TMP", "out.qz"}}},
                      OutputCase{"a hard link to an earlier head.TMP", {"head.TMP"}, {{Link::hard, "head.TMP", "out.qz"}}},
                      OutputCase{"a hard link to an earlier main.TMP", {"main.TMP"}, {{Link::hard, "main.TMP", "out.qz"}}},
                      OutputCase{"a link to the input", {}, {{Link::symbolic, "in.wp", "out.qz"}}},
                      OutputCase{"a link to a link to the input",
                                 {},
                                 {{Link::symbolic, "in.wp", "mid"}, {Link::symbolic, "mid", "out.qz"}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A 4.2 header code longer than the reader's 64 KiB buffer: the code is
// read ahead to its type byte, then read again from its text.
std::string longHeader42()
{
    const std::string leading = qztest::bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00});
    return qztest::bytes({0xD1}) + leading + repeated("head words ", 7000) + "last" + qztest::bytes({0xFF, 0x04, 0xD1}) +
           "Main\n";
}

// A 5.0 code of a later version lying across the end of the first 64 KiB
// of the file: its stored length is checked against the copy at its end,
// read where it lies, before the code is skipped whole. Its operands hold
// 0x00 bytes, which would end the document if they were read as text.
std::string unknownCodeAcrossTheBuffer50()
{
    // The code 0xDC, subfunction 1, length 8: four bytes, then the copies
    // of the length, the subfunction and the code.
    const std::string code = qztest::bytes({0xDC, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x01, 0xDC});
    std::string doc = qztest::wp5Prefix();
    doc += std::string(65536 - 6 - doc.size(), 'p');
    return doc + code + "Text\n";
}

struct PipeCase {
    const char* name;
    std::string document;
    std::vector<std::string> pieces;  // in the output, in this order
};

class UnseekableInput : public ::testing::TestWithParam<PipeCase> {};

TEST_P(UnseekableInput, ConvertsAsTheFileDoes)
{
    const PipeCase& c = GetParam();
    ScratchDir dir;
    writeFile("in.wp", c.document);
    ASSERT_EQ(perfconv("in.wp file.qz"), 0);
    const std::string fromFile = readFile("file.qz");
    size_t at = 0;
    for (const std::string& piece : c.pieces) {
        at = fromFile.find(piece, at);
        ASSERT_NE(at, std::string::npos) << piece;
    }
    EXPECT_EQ(qztest::shell("cat in.wp | " + std::string(PERFCONV_BIN) + " /dev/stdin pipe.qz 2>err.txt"), 0);
    EXPECT_TRUE(readFile("pipe.qz") == fromFile) << "from a pipe";
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    EXPECT_EQ(qztest::shell("cat in.wp >fifo & " + std::string(PERFCONV_BIN) + " fifo fifo.qz 2>err.txt"), 0);
    EXPECT_TRUE(readFile("fifo.qz") == fromFile) << "from a FIFO";
}

INSTANTIATE_TEST_SUITE_P(
    Perfconv, UnseekableInput,
    ::testing::Values(PipeCase{"header42LongerThanTheBuffer", longHeader42(), {"\\HD", "head words last", "\\=", "Main"}},
                      PipeCase{"code50AcrossTheBufferEnd", unknownCodeAcrossTheBuffer50(), {"pppp", "Text"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Started with standard input and error closed (or all three), the run
// gives none of them to the document, and its messages go nowhere.
TEST(ClosedDescriptors, StayOutOfTheDocument)
{
    for (const char* closing : {"<&- 2>&-", "<&- >&- 2>&-"}) {
        ScratchDir dir;
        // Two thousand unknown codes, each dropped with a complaint: more
        // messages than a buffer holds before it is written out.
        writeFile("in.wp", std::string(2000, '\x80') + hi);
        EXPECT_EQ(qztest::shell(std::string(PERFCONV_BIN) + " in.wp out.qz " + closing), 0) << closing;
        EXPECT_EQ(readFile("out.qz"), hiConverted()) << closing;
        EXPECT_EQ(dir.files(), (Names{"in.wp", "out.qz"})) << closing;
    }
}

// Every file limited to 512 bytes: the temporary files fit, the document
// (its header lines, eight header sections and the text) does not. The failed
// write leaves the output empty, not cut off at the limit.
TEST(FailedWrite, LeavesTheOutputEmpty)
{
    ScratchDir dir;
    const std::string header50 = std::string("\xD5\x00\x1C\x00", 4) + std::string(7, '\0') + "\x01" +
                                 std::string(10, '\0') + "Head  \x1C" + std::string("\x00\x00\xD5", 3);
    writeFile("in.wp", qztest::wp5Prefix() + repeated(header50, 8) + repeated("The quick brown fox.\n", 6));
    EXPECT_EQ(qztest::shell("trap '' XFSZ; ulimit -f 1; " + std::string(PERFCONV_BIN) + " in.wp out.qz 2>err.txt"), 2);
    EXPECT_TRUE(endsWith(readFile("err.txt"), "\nPERFCONV error: can't write out.qz")) << readFile("err.txt");
    EXPECT_EQ(readFile("out.qz"), "");
}

// Anyone who may read a folder can hold its lock: a run waits for it only
// a while, then converts without it.
TEST(FolderLock, HeldByAnotherDoesNotStopTheRun)
{
    ScratchDir dir;
    writeFile("in.wp", hi);
    int folder = open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    EXPECT_EQ(perfconv("in.wp out.qz"), 0);
    EXPECT_EQ(readFile("out.qz"), hiConverted());
    close(folder);
    EXPECT_EQ(dir.files(), (Names{"err.txt", "in.wp", "out.qz"}));
}

// The temporary files left by a fatal error can be read by their owner only.
TEST(TemporaryFiles, AreTheOwnersOnly)
{
    ScratchDir dir;
    writeFile("in.wp", "Hi\n\xBE\xBE\xBE\xBE\xBE\xBEx");
    EXPECT_EQ(perfconv("in.wp out.qz"), 2);
    for (const char* t : {"main.TMP", "note.TMP", "head.TMP"})
        EXPECT_EQ(fs::status(t).permissions(), fs::perms::owner_read | fs::perms::owner_write) << t;
}

}  // namespace
