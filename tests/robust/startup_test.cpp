// The checks that keep a run from harming its own files compare file
// identities: they walk no paths (no links read, no folder looked at
// part by part), so a run looks each name up a fixed few times.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/fixtures.h"

namespace {

using qztest::readFile;
using qztest::repeated;
using qztest::writeFile;

struct Looks {
    long linksRead = 0;    // readlink, readlinkat
    long namesStated = 0;  // a stat of a path, not of an open descriptor
};

// The system calls that look up names, from a trace written by strace.
Looks looksIn(const std::string& trace)
{
    Looks l;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        // strace -f puts the process number first.
        std::string call = line.substr(line.find_first_not_of("0123456789 "));
        // A program linked statically has the C library read its own
        // name from /proc at start: that looks at no file of the run.
        if (call.starts_with("readlink") && call.find("\"/proc/self/exe\"") == std::string::npos)
            ++l.linksRead;
        const bool stat = call.starts_with("newfstatat(") || call.starts_with("statx(") || call.starts_with("stat(") ||
                          call.starts_with("lstat(");
        if (stat && call.find("\"\"") == std::string::npos)
            ++l.namesStated;
    }
    return l;
}

bool straceWorks() { return qztest::shell("strace -f -o /dev/null true >/dev/null 2>&1") == 0; }

struct StartupCase {
    const char* name;
    std::string command;   // run under strace in a folder holding doc
    long mostNamesStated;  // each temporary name looked up once for each file compared with it
};

class Startup : public ::testing::TestWithParam<StartupCase> {};

TEST_P(Startup, LooksUpEachNameAFixedFewTimes)
{
    if (qztest::sanitized)
        GTEST_SKIP() << "the sanitizers' run-time looks up files of its own";
    QZ_NEED_TOOL(straceWorks(), "strace is missing or may not trace here");
    const StartupCase& c = GetParam();
    qztest::ScratchDir dir;
    writeFile("doc", repeated("A line of a small document, some sixty bytes in all here.\r\n", 70));
    ASSERT_EQ(qztest::shell("strace -f -o trace.txt " + c.command + " >/dev/null 2>&1"), 0);
    Looks l = looksIn(readFile("trace.txt"));
    EXPECT_EQ(l.linksRead, 0);
    EXPECT_LE(l.namesStated, c.mostNamesStated);
}

INSTANTIATE_TEST_SUITE_P(Programs, Startup,
                         ::testing::Values(
                             // The three temporary names compared with the input and the output,
                             // and looked up again before each is removed.
                             StartupCase{"perfconv", std::string(PERFCONV_BIN) + " doc out.qz", 3L * 3},
                             // The document looked at for a folder, the four temporary names as
                             // above.
                             StartupCase{"starconv", std::string(STARCONV_BIN) + " doc", 1 + 4L * 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
