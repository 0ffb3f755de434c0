// A full disk or an input that cannot be read must end the run as a fatal
// error that names the file, never as a truncated document reported as
// success.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/fixtures.h"
#include "perfconv/perfconv.h"

namespace {

using qztest::endsWith;
using qztest::repeated;
using qztest::ScratchDir;
using qztest::wp5Prefix;
using qztest::writeFile;

struct Outcome {
    int status;
    std::string err;
};

Outcome convert(const std::string& out, qz::TempPlace temps)
{
    std::ostringstream err;
    int status = perfconv::run({"perfconv", "in.wp", out}, {err, temps});
    return {status, err.str()};
}

// A document of n lines of text, a little over 70 bytes each in the output.
std::string lines(size_t n)
{
    std::string doc;
    for (size_t i = 0; i < n; ++i)
        doc += "The quick brown fox jumps over the lazy dog.\n";
    return doc;
}

struct FullOutputCase {
    const char* name;
    size_t lineCount;
};

class FullOutput : public ::testing::TestWithParam<FullOutputCase> {};

// A short document fails only when the output is closed; a long one fails
// while the groups are copied into it.
TEST_P(FullOutput, IsAFatalErrorNamingTheOutput)
{
    ScratchDir dir;
    writeFile("in.wp", lines(GetParam().lineCount));
    Outcome o = convert("/dev/full", qz::TempPlace::anonymous);
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(endsWith(o.err, "\nPERFCONV error: can't write /dev/full")) << o.err;
}

INSTANTIATE_TEST_SUITE_P(Perfconv, FullOutput,
                         ::testing::Values(FullOutputCase{"short", 1}, FullOutputCase{"empty", 0},
                                           FullOutputCase{"longerThanTheBuffers", 20000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 5.0 document with the given body.
std::string wp5(const std::string& body) { return wp5Prefix() + body; }

// A 5.0 footnote: the code, its subfunction, the length 9 (whose low byte
// ends the text), 0x8D, the text, the length, subfunction and code again.
const std::string note50 = std::string("\xD6\x00\x09\x00\x8DNote\x09\x00\x00\xD6", 13);
// A 5.0 header A on every page: the length 28, seven bytes, the occurrence
// byte, ten bytes, the text ended by the length's low byte, then the rest.
const std::string header50 = std::string("\xD5\x00\x1C\x00", 4) + std::string(7, '\0') + "\x01" + std::string(10, '\0') +
                             "Head  \x1C" + std::string("\x00\x00\xD5", 3);

// Runs a command with every file it writes limited to 512 bytes: a write
// beyond that fails as on a full disk (the signal that would end the
// program at once is ignored, as a full disk sends none).
int onSmallDisk(const std::string& command) { return qztest::shell("trap '' XFSZ; ulimit -f 1; " + command); }

struct FullTempCase {
    const char* name;
    const char* temp;
    std::string document;
};

class FullTemporary : public ::testing::TestWithParam<FullTempCase> {};

// A temporary file outgrows the disk: the run stops with the temporary
// file's name, whether the failure shows while the text is written (a long
// document) or only when the file is read back (a short one), and leaves no
// part of a document behind. Only the named file outgrows the limit.
TEST_P(FullTemporary, IsAFatalErrorNamingTheTemporaryFile)
{
    const FullTempCase& c = GetParam();
    ScratchDir dir;
    writeFile("in.wp", c.document);
    EXPECT_EQ(onSmallDisk(std::string(PERFCONV_BIN) + " in.wp out.qz 2>err.txt"), 2);
    const std::string err = qztest::readFile("err.txt");
    EXPECT_TRUE(endsWith(err, std::string("\nPERFCONV error: can't write ") + c.temp)) << err;
    EXPECT_EQ(qztest::readFile("out.qz"), "");
}

INSTANTIATE_TEST_SUITE_P(Perfconv, FullTemporary,
                         ::testing::Values(FullTempCase{"mainShort", "main.TMP", lines(20)},
                                           FullTempCase{"mainLong", "main.TMP", lines(20000)},
                                           FullTempCase{"noteShort", "note.TMP", wp5(repeated("Text" + note50, 20))},
                                           FullTempCase{"noteLong", "note.TMP", wp5(repeated("Text" + note50, 5000))},
                                           FullTempCase{"headShort", "head.TMP", wp5(repeated(header50, 20) + "Text")},
                                           FullTempCase{"headLong", "head.TMP", wp5(repeated(header50, 5000) + "Text")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FullOutputProgram, ExitsWithStatusTwoAndTheMessage)
{
    ScratchDir dir;
    writeFile("in.wp", "Hi\n");
    EXPECT_EQ(qztest::shell(std::string(PERFCONV_BIN) + " in.wp /dev/full 2>err.txt"), 2);
    EXPECT_TRUE(endsWith(qztest::readFile("err.txt"), "\nPERFCONV error: can't write /dev/full"));
}

// A directory opens like a file but cannot be read; reading the start of the
// process's own memory image fails with an input-output error.
TEST(UnreadableInput, IsAFatalErrorNamingTheInput)
{
    for (const std::string in : {"/proc/self/mem", "."}) {
        ScratchDir dir;
        std::ostringstream err;
        int status = perfconv::run({"perfconv", in, "out.qz"}, {err, qz::TempPlace::anonymous});
        EXPECT_EQ(status, 2) << in;
        EXPECT_TRUE(endsWith(err.str(), "\nPERFCONV error: can't read " + in)) << err.str();
        EXPECT_EQ(qztest::readFile("out.qz"), "");
    }
}

}  // namespace
