// The converters stream: a document of any length is converted in a small,
// fixed amount of memory. Measured on the built program as the peak resident
// size the kernel reports for the finished child process.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "fixtures.h"

extern char** environ;

namespace {

constexpr long peakLimitKiB = 64 * 1024;
constexpr size_t documentBytes = 100 * 1024 * 1024;

void writeOrdinaryLines(const std::string& name, size_t bytes)
{
    const std::string line = "An ordinary line of a letter, with words and a full stop.\n";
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

// Runs a program to its end and returns its exit status and peak resident size.
Finished runMeasured(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return {-1, 0};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

std::string tailOf(const std::string& name, size_t n)
{
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    auto size = static_cast<std::streamoff>(in.tellg());
    in.seekg(std::max<std::streamoff>(0, size - static_cast<std::streamoff>(n)));
    std::string tail(n, '\0');
    in.read(tail.data(), static_cast<std::streamsize>(n));
    tail.resize(static_cast<size_t>(in.gcount()));
    return tail;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

TEST(Memory, HundredMegabytesOfLinesStayUnder64MiB)
{
    if (sanitized)
        GTEST_SKIP() << "the sanitizers' shadow memory says nothing about the program's own";
    qztest::ScratchDir dir;
    writeOrdinaryLines("in.wp", documentBytes);
    Finished f = runMeasured({PERFCONV_BIN, "in.wp", "out.qz"});
    EXPECT_EQ(f.status, 0);
    EXPECT_LT(f.peakKiB, peakLimitKiB);
    EXPECT_EQ(tailOf("out.qz", 4), "\\=\r\n");
    std::printf("perfconv peak resident size: %ld KiB\n", f.peakKiB);
}

}  // namespace
