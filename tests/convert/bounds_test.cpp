// A conversion's bounds: its output never passes its limit, its memory
// stays a few megabytes however large the document grows, an input cut
// short while it is read fails, and a write that fails names its reason.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/bomb.h"
#include "qz/convert.h"
#include "tests/support/fixtures.h"

namespace fs = std::filesystem;

namespace {

using qztest::crlfLines;

// "Hi" and a hard return as WordPerfect 4.2 converts it (the header, the
// row above, the margin, the letters and the paragraph end, the group end).
std::string hiConverted() { return qztest::perfHeader + crlfLines({"\\+", qztest::fills(10) + "Hi\\,", "\\="}); }

std::string limitError(uint64_t most) { return "output past its limit of " + std::to_string(most) + " bytes"; }

off_t sizeOf(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 ? st.st_size : -1;
}

}  // namespace

TEST(Bounds, TheOutputNeverPassesItsLimit)
{
    qztest::ScratchDir dir;
    const std::string bomb = qzbench::outputBomb(20'000);
    qztest::writeFile("bomb.wp", bomb);
    constexpr uint64_t most = 1 << 20;
    qz::Options options;
    options.maxOutput = most;

    qz::Result inMemory = qz::convert(bomb, qz::Format::wp50, options);
    EXPECT_EQ(inMemory.status, qz::Status::failed);
    EXPECT_EQ(inMemory.error, limitError(most));
    EXPECT_EQ(inMemory.output, "");

    for (bool fromFile : {false, true}) {
        int fd = ::open("out", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        qz::Result r = fromFile ? qz::convertFileTo("bomb.wp", qz::Format::wp50, fd, options)
                                : qz::convertTo(bomb, qz::Format::wp50, fd, options);
        EXPECT_EQ(r.status, qz::Status::failed) << fromFile;
        EXPECT_EQ(r.error, limitError(most)) << fromFile;
        EXPECT_LE(sizeOf(fd), static_cast<off_t>(most)) << fromFile;
        ::close(fd);
    }
}

TEST(Bounds, AnOutputOfExactlyTheLimitIsWhole)
{
    struct Case {
        uint64_t most;
        qz::Status status;
    };
    const std::string converted = hiConverted();
    for (const Case& c : {Case{converted.size(), qz::Status::converted}, Case{converted.size() - 1, qz::Status::failed}}) {
        qz::Options options;
        options.maxOutput = c.most;
        qz::Result r = qz::convert("Hi\n", qz::Format::wp42, options);
        EXPECT_EQ(r.status, c.status) << c.most;
        EXPECT_EQ(r.output, c.status == qz::Status::converted ? converted : std::string()) << c.most;
    }
}

// Under an address-space limit far below the bomb's output, the document is
// written out whole: its streams spill to files instead of growing in memory.
TEST(Bounds, ABombConvertsInBoundedMemory)
{
    if (qztest::sanitized)
        GTEST_SKIP() << "a sanitizer's shadow memory takes no address-space limit";
    qztest::ScratchDir dir;
    const std::string bomb = qzbench::outputBomb(50'000);  // about 320 MB of output
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit most{};
        getrlimit(RLIMIT_AS, &most);
        std::ifstream statm("/proc/self/statm");
        size_t pages = 0;
        statm >> pages;
        // What the process holds now, and 160 MB more.
        most.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (160u << 20);
        setrlimit(RLIMIT_AS, &most);
        int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        qz::Result r = qz::convertTo(bomb, qz::Format::wp50, fd);
        _exit(r.status == qz::Status::converted ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the conversion ran out of memory";
}

// The file is cut short at the place the reader has reached, while the
// conversion runs on another thread.
TEST(Bounds, AFileCutShortWhileItIsReadFails)
{
    qztest::ScratchDir dir;
    constexpr size_t size = size_t{96} << 20;
    qztest::writeFile("long.ws", qztest::repeated("words of a long letter\r\n", size / 24));
    const std::string path = fs::absolute("long.ws").string();
    std::atomic<bool> done{false};
    qz::Result r;
    std::thread conversion([&] {
        int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        r = qz::convertFileTo(path, qz::Format::ws, fd);
        ::close(fd);
        done = true;
    });
    bool cut = false;
    while (!cut && !done) {
        for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            if (fs::read_symlink(e.path(), ec) != path)
                continue;
            std::ifstream info("/proc/self/fdinfo/" + e.path().filename().string());
            std::string key;
            long long pos = 0;
            info >> key >> pos;
            if (pos > 0 && static_cast<size_t>(pos) < size / 2) {
                cut = ::truncate(path.c_str(), pos) == 0;
                break;
            }
        }
    }
    conversion.join();
    if (!cut)
        GTEST_SKIP() << "the conversion ended before the file could be cut";
    EXPECT_EQ(r.status, qz::Status::failed);
    EXPECT_TRUE(r.error.starts_with("input changed while it was read (" + std::to_string(size / 24 * 24) +
                                    " bytes when opened, "))
        << r.error;
}

TEST(Bounds, AFullDiskIsNamedAsTheReason)
{
    qztest::ScratchDir dir;
    // Small enough to be converted in memory, and large enough to go
    // through unnamed temporary files.
    for (size_t lines : {size_t{10}, size_t{200'000}}) {
        qztest::writeFile("doc.ws", qztest::repeated("a line of text\r\n", lines));
        int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        qz::Result r = qz::convertFileTo("doc.ws", qz::Format::ws, fd);
        ::close(fd);
        EXPECT_EQ(r.status, qz::Status::failed) << lines;
        EXPECT_EQ(r.error, "can't write output: No space left on device") << lines;
    }
}
