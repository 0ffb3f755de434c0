// starconv under hostile but well-formed documents and a full disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "tests/support/fixtures.h"
#include "starconv/starconv.h"

namespace {

namespace fs = std::filesystem;
using qztest::occurrences;
using qztest::repeated;
using qztest::ScratchDir;
using qztest::writeFile;

struct Outcome {
    int status;
    std::string output;
    std::string err;
};

// Converts DOC.WS in the current directory into DOC.QZD; the output is not
// read back (it may be /dev/full).
Outcome convertHere(qz::TempPlace temps = qz::TempPlace::anonymous)
{
    std::ostringstream err, out;
    int status = starconv::run({"starconv", "DOC.WS"}, {err, out, temps});
    return {status, {}, err.str()};
}

// Converts a document in plain mode, or in trick mode when a trick file is
// given.
Outcome convert(std::string_view document, std::optional<std::string_view> trick = std::nullopt)
{
    ScratchDir dir;
    writeFile("DOC.WS", document);
    std::vector<std::string> args{"starconv", "DOC.WS"};
    if (trick) {
        writeFile("macros.tm", *trick);
        args.push_back("-t:macros.tm");
    }
    std::ostringstream err, out;
    int status = starconv::run(args, {err, out, qz::TempPlace::anonymous});
    return {status, qztest::readFile("DOC.QZD"), err.str()};
}

std::string lines(size_t n) { return repeated("The quick brown fox jumps over the lazy dog.\r\n", n); }

// The output is the input's name with .QZD, so a link of that name to
// /dev/full puts the output on a full disk.
TEST(StarconvFullDisk, OutputIsAFatalErrorNamingIt)
{
    for (size_t n : {size_t{0}, size_t{1}, size_t{20000}}) {
        ScratchDir dir;
        writeFile("DOC.WS", lines(n));
        fs::create_symlink("/dev/full", "DOC.QZD");
        Outcome o = convertHere();
        EXPECT_EQ(o.status, 2) << n;
        EXPECT_TRUE(o.err.ends_with("\nSTARCONV error: can't write DOC.QZD")) << o.err;
    }
}

// A temporary file outgrows a disk that holds 512 bytes a file (a write
// beyond fails; the signal that would end the program at once is ignored,
// as a full disk sends none), found while the text is written (the long
// documents) or when the file is read back. No part of a document is left.
TEST(StarconvFullDisk, TemporaryFileIsAFatalErrorNamingIt)
{
    const struct {
        const char* temp;
        std::string document;
    } cases[] = {
        {"main.TMP", lines(20)},
        {"main.TMP", lines(20000)},
        {"head.TMP", ".HE " + std::string(1000, 'h') + "\r\n" + lines(1)},
        {"foot.TMP", ".FO " + std::string(1000, 'f') + "\r\n" + lines(1)},
        {"foot.TMP", ".FO " + std::string(100000, 'f') + "\r\n" + lines(1)},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        writeFile("DOC.WS", c.document);
        int status = qztest::shell("trap '' XFSZ; ulimit -f 1; " + std::string(STARCONV_BIN) + " DOC.WS >/dev/null 2>err.txt");
        EXPECT_EQ(status, 2) << c.temp;
        const std::string err = qztest::readFile("err.txt");
        EXPECT_TRUE(err.ends_with(std::string("\nSTARCONV error: can't write ") + c.temp)) << err;
        EXPECT_EQ(qztest::readFile("DOC.QZD"), "") << c.temp;
    }
}

// Reading the start of the process's own memory image fails with an
// input-output error: the run ends as a fatal error, not as an empty
// document.
TEST(StarconvUnreadableInput, IsAFatalErrorNamingTheInput)
{
    ScratchDir dir;
    fs::create_symlink("/proc/self/mem", "DOC.WS");
    Outcome o = convertHere();
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.err.ends_with("\nSTARCONV error: can't read DOC.WS")) << o.err;
    EXPECT_EQ(qztest::readFile("DOC.QZD"), "");
}

TEST(StarconvFullDisk, ProgramExitsWithStatusTwo)
{
    ScratchDir dir;
    writeFile("DOC.WS", "Hi\r\n");
    fs::create_symlink("/dev/full", "DOC.QZD");
    EXPECT_EQ(qztest::shell(std::string(STARCONV_BIN) + " DOC.WS >/dev/null 2>err.txt"), 2);
    EXPECT_TRUE(qztest::readFile("err.txt").ends_with("\nSTARCONV error: can't write DOC.QZD"));
}

// In trick mode the whole document is one word, far longer than the word
// buffer: it is still converted whole.
TEST(StarconvStress, TenMegabytesWithoutALineEnd)
{
    std::string text(size_t{10} * 1024 * 1024, 'a');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + i % 26);
    for (auto trick : {std::optional<std::string_view>(), std::optional<std::string_view>("alpha 7 a\r\n")}) {
        Outcome o = convert(text, trick);
        EXPECT_EQ(o.status, 0);
        EXPECT_NE(o.output.find(text), std::string::npos);
        EXPECT_TRUE(o.output.ends_with("\\=\r\n"));
    }
}

// Dot-command lines are handled one after the other, however many follow
// each other: each takes effect and none reaches the text.
TEST(StarconvStress, HundredThousandConsecutiveDotCommands)
{
    struct Case {
        std::string line;
        std::string inOutput;
        size_t times;
    };
    const Case cases[] = {
        {".PL 33\r\n", "\\pPL   66\r\n", 1},
        {"..a comment\r\n", "Text", 1},
        {".HE Title\r\n", "\\HD\r\n", 1},
        {".PA\r\n", "\x0C\r\n", 100000},
    };
    for (const Case& c : cases) {
        Outcome o = convert(repeated(c.line, 100000) + "Text\r\n");
        EXPECT_EQ(o.status, 0) << c.line;
        EXPECT_EQ(occurrences(o.output, c.inOutput), c.times) << c.line;
        EXPECT_EQ(occurrences(o.output, "Text"), 1u) << c.line;
        EXPECT_TRUE(o.output.ends_with("\\=\r\n")) << c.line;
    }
}

}  // namespace
