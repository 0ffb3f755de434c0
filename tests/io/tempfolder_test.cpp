// The working folder's temporary names: each is made a new private file,
// whatever bore it before, and removed at the end only while it is still
// the file of the run that made it.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

#include "io/tempfolder.h"
#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;

struct Before {
    const char* title;
    void (*make)();  // what bears the name t.TMP before it is replaced
};

class Replace : public ::testing::TestWithParam<Before> {};

TEST_P(Replace, GivesANewPrivateFileAndLeavesWhatTheNameReached)
{
    ScratchDir dir;
    writeFile("victim", "precious");
    GetParam().make();
    qz::TempFolder folder;
    int fd = folder.replace("t.TMP");
    ASSERT_GE(fd, 0) << GetParam().title;
    ASSERT_EQ(write(fd, "new", 3), 3);
    close(fd);
    EXPECT_EQ(fs::symlink_status("t.TMP").type(), fs::file_type::regular) << GetParam().title;
    EXPECT_EQ(fs::status("t.TMP").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFile("t.TMP"), "new");
    EXPECT_EQ(readFile("victim"), "precious") << GetParam().title;
    EXPECT_EQ(fs::hard_link_count("victim"), 1u);
    EXPECT_FALSE(fs::exists("absent")) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(
    TempFolder, Replace,
    ::testing::Values(Before{"nothing", [] {}}, Before{"a file of an earlier run", [] { writeFile("t.TMP", "stale"); }},
                      Before{"a symbolic link", [] { fs::create_symlink("victim", "t.TMP"); }},
                      Before{"a dangling symbolic link", [] { fs::create_symlink("absent", "t.TMP"); }},
                      Before{"a hard link", [] { fs::create_hard_link("victim", "t.TMP"); }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TempFolder, AFolderOfTheNameCannotBeReplaced)
{
    ScratchDir dir;
    fs::create_directory("t.TMP");
    qz::TempFolder folder;
    EXPECT_EQ(folder.replace("t.TMP"), -1);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(fs::is_directory("t.TMP"));
}

// Two runs in one folder: the later one replaces the name; the earlier one,
// ending first, leaves the later one's file, which that run then removes.
TEST(TempFolder, RemovesANameOnlyWhileItIsStillItsOwnFile)
{
    ScratchDir dir;
    qz::TempFolder first, second;
    int a = first.replace("t.TMP");
    std::optional<qz::FileId> idA = qz::idOfDescriptor(a);
    int b = second.replace("t.TMP");
    std::optional<qz::FileId> idB = qz::idOfDescriptor(b);
    ASSERT_TRUE(idA && idB);
    EXPECT_NE(*idA, *idB);
    first.removeIfStill("t.TMP", *idA);
    EXPECT_EQ(first.entry("t.TMP"), idB);
    second.removeIfStill("t.TMP", *idB);
    EXPECT_FALSE(fs::exists("t.TMP"));
    close(a);
    close(b);
}

}  // namespace
