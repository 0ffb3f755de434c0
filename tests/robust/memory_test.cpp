// The converters stream: a document of any length is converted in a small,
// fixed amount of memory. Measured on the built program as the peak resident
// size the kernel reports for the finished process, started from a small
// launcher (peak.cpp): a process started from the test program would count
// the test program's own peak as its own.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/fixtures.h"

// Converts a file of about 100 MiB with each built program and checks the peak memory of that one
// process. The test writes the input into a scratch directory, spawns the converter, collects its
// exit status and resource usage together, and then reads only the end of the output. POSIX leaves
// the declaration of environ to the program; it is passed on so that the child inherits the
// environment.
extern char** environ;

namespace {

using qztest::sanitized;

// In KiB, the unit in which Linux reports ru_maxrss: 65536 KiB are 64 MiB.
constexpr long peakLimitKiB = 64L * 1024;
constexpr size_t documentBytes = size_t{100} * 1024 * 1024;

// Writes whole blocks of whole lines, so the file may exceed the requested size. With the 58-byte
// line a block holds 18078 lines, or 1048524 bytes, and 101 blocks are written. The line must be
// neither empty nor longer than 1 MiB, or one of the loops would never end.
void writeOrdinaryLines(const std::string& name, size_t bytes, const std::string& line)
{
    std::string block;
    while (block.size() + line.size() <= 1 << 20)
        block += line;
    std::ofstream out(name, std::ios::binary);
    for (size_t written = 0; written < bytes; written += block.size())
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

struct Finished {
    int status;
    long peakKiB;
};

// Runs a program to its end through the launcher and returns its exit
// status and peak resident size.
Finished runMeasured(const std::vector<std::string>& command)
{
    std::vector<std::string> args{PEAK_BIN, "peak.txt"};
    args.insert(args.end(), command.begin(), command.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return {-1, 0};
    int launched = 0;
    waitpid(pid, &launched, 0);
    Finished f{-1, 0};
    std::ifstream result("peak.txt");
    if (!WIFEXITED(launched) || WEXITSTATUS(launched) != 0 || !(result >> f.status >> f.peakKiB))
        return {-1, 0};
    return f;
}

std::string tailOf(const std::string& name, size_t n)
{
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    auto size = static_cast<std::streamoff>(in.tellg());
    // For a file shorter than n, reading starts at its beginning, and the result is then cut to
    // the bytes actually read.
    in.seekg(std::max<std::streamoff>(0, size - static_cast<std::streamoff>(n)));
    std::string tail(n, '\0');
    in.read(tail.data(), static_cast<std::streamsize>(n));
    tail.resize(static_cast<size_t>(in.gcount()));
    return tail;
}

struct MemoryCase {
    const char* name;
    std::vector<std::string> command;
    std::string input;
    std::string line;
    std::string output;
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class Memory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(Memory, HundredMegabytesOfLinesStayUnder64MiB)
{
    if (sanitized)
        GTEST_SKIP() << "the sanitizers' shadow memory says nothing about the program's own";
    const MemoryCase& c = GetParam();
    qztest::ScratchDir dir;
    writeOrdinaryLines(c.input, documentBytes, c.line);
    Finished f = runMeasured(c.command);
    EXPECT_EQ(f.status, 0);
    EXPECT_LT(f.peakKiB, peakLimitKiB);
    // The closing line shows that the conversion reached the end of the input, so a low peak
    // cannot come from stopping early.
    EXPECT_EQ(tailOf(c.output, 4), "\\=\r\n");
    std::printf("%s peak resident size: %ld KiB\n", c.name, f.peakKiB);
}

// The lambda names each case after its program. The second command gives no output name, so its
// result is expected in in.QZD.
INSTANTIATE_TEST_SUITE_P(
    Programs, Memory,
    ::testing::Values(MemoryCase{"perfconv", {PERFCONV_BIN, "in.wp", "out.qz"}, "in.wp",
                                 "An ordinary line of a letter, with words and a full stop.\n", "out.qz"},
                      MemoryCase{"starconv", {STARCONV_BIN, "in.ws"}, "in.ws",
                                 "An ordinary line of a letter, with words and a full stop.\r\n", "in.QZD"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
