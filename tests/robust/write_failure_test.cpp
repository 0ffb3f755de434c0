// A full disk must end the run as a fatal error that names the file, never
// as a truncated document reported as success.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "fixtures.h"
#include "perfconv.h"

namespace {

namespace fs = std::filesystem;
using qztest::ScratchDir;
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

bool endsWith(const std::string& s, const std::string& tail) { return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0; }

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

// The temporary file of the main text lies on a full disk: the run stops
// with the temporary file's name, whether the failure shows while the text
// is written or only when the file is read back.
TEST(FullTemporary, IsAFatalErrorNamingTheTemporaryFile)
{
    for (size_t n : {size_t{1}, size_t{20000}}) {
        ScratchDir dir;
        writeFile("in.wp", lines(n));
        fs::create_symlink("/dev/full", "main.TMP");
        Outcome o = convert("out.qz", qz::TempPlace::workingDirectory);
        EXPECT_EQ(o.status, 2) << n;
        EXPECT_TRUE(endsWith(o.err, "\nPERFCONV error: can't write main.TMP")) << o.err;
    }
}

TEST(FullOutputProgram, ExitsWithStatusTwoAndTheMessage)
{
    ScratchDir dir;
    writeFile("in.wp", "Hi\n");
    EXPECT_EQ(qztest::shell(std::string(PERFCONV_BIN) + " in.wp /dev/full 2>err.txt"), 2);
    EXPECT_TRUE(endsWith(qztest::readFile("err.txt"), "\nPERFCONV error: can't write /dev/full"));
}

}  // namespace
