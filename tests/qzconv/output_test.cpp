// Outputs written whole or not at all, through an unnamed temporary file
// and through a named one: the finished file, and nothing left behind after
// a failed write, an interruption or a name that is taken.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "tests/support/fixtures.h"
#include "qzconv/output.h"

using qzconv::WriteResult;
using Names = std::vector<std::string>;

namespace {

using Writer = std::function<qzconv::WriteOutcome(int, const std::string&, const qzconv::Content&,
                                                  const qzconv::OutputSettings&, qzconv::TemporaryNames&,
                                                  const std::atomic<bool>&)>;

struct Way {
    const char* name;
    Writer write;
};

const std::vector<Way> ways{
    {"unnamed", [](int f, const std::string& n, const qzconv::Content& c, const qzconv::OutputSettings& s,
                   qzconv::TemporaryNames& t, const std::atomic<bool>& stop) {
         return qzconv::writeAtomically(f, n, c, s, t, stop);
     }},
    {"named", qzconv::writeThroughTemporaryName},
};

qzconv::Content bytes(std::string_view b)
{
    return [b](int fd) { return qzconv::writeAll(fd, b); };
}

}  // namespace

TEST(Output, WrittenWholeOrNotAtAll)
{
    for (const Way& way : ways) {
        qztest::ScratchDir dir;
        int folder = open(".", O_RDONLY | O_DIRECTORY);
        ASSERT_GE(folder, 0);
        qzconv::TemporaryNames temps;
        std::atomic<bool> go{false};
        std::atomic<bool> stopping{true};
        qzconv::OutputSettings settings{0640, timespec{1000000000, 5}, false};

        EXPECT_EQ(way.write(folder, "a.QZD", bytes("whole\r\n"), settings, temps, go).result, WriteResult::written)
            << way.name;
        EXPECT_EQ(qztest::readFile("a.QZD"), "whole\r\n") << way.name;
        struct stat st {};
        ASSERT_EQ(stat("a.QZD", &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u) << way.name;
        EXPECT_EQ(st.st_mtim.tv_sec, 1000000000) << way.name;
        EXPECT_EQ(st.st_mtim.tv_nsec, 5) << way.name;

        // A name that is taken stays as it is without replace, and is replaced with it.
        EXPECT_EQ(way.write(folder, "a.QZD", bytes("second"), settings, temps, go).result, WriteResult::exists);
        EXPECT_EQ(qztest::readFile("a.QZD"), "whole\r\n") << way.name;
        settings.replace = true;
        EXPECT_EQ(way.write(folder, "a.QZD", bytes("second"), settings, temps, go).result, WriteResult::written);
        EXPECT_EQ(qztest::readFile("a.QZD"), "second") << way.name;

        // A write that fails and an interruption leave nothing.
        qzconv::Content failing = [](int fd) { return qzconv::writeAll(fd, "half") && false; };
        EXPECT_EQ(way.write(folder, "b.QZD", failing, settings, temps, go).result, WriteResult::failed);
        EXPECT_EQ(way.write(folder, "c.QZD", bytes("c"), settings, temps, stopping).result, WriteResult::stopped);
        EXPECT_EQ(dir.files(), Names{"a.QZD"}) << way.name;
        close(folder);
    }
}
