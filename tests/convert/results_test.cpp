// What a conversion gives back, worked out by hand: the output document, the
// complaints with their row and page, the fatal errors, and that nothing
// but the input is opened.

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "tests/support/fixtures.h"
#include "qz/convert.h"

namespace {

using qztest::bytes;
using qztest::crlfLines;

// The thirty header lines of every starconv document with the default
// page settings.
const std::string starHeader = crlfLines({
    "\\1qz Version 3.10", "\\U1STANDARD", "\\U2SMALL", "\\U3ITALIC", "\\U4BOLD", "\\U5FOREIGN", "\\U6SYMBOL",
    "\\U7GREEK", "\\U8LINEDRAW", "\\U9MATHI", "\\U0MATHII", "\\U!UNDERLIN", "\\pXY    1", "\\pPL  132", "\\pPF    1",
    "\\pTF    1", "\\pRM   65", "\\pLM    9", "\\pTM    0", "\\pBM   12", "\\pPI    0", "\\pQU    0", "\\pJU    1",
    "\\pHS    1", "\\pDS    0", "\\pEN    0", "\\pSP    0", "\\pTA    5  10  15  20  25  30  35  40  45  50  55  60  65  71  76",
    "\\pPS    1", "\\pTS    1",
});

TEST(Results, WordPerfect42Letters)
{
    qz::Result r = qz::convert("Hi\n", qz::Format::wp42);
    EXPECT_EQ(r.status, qz::Status::converted);
    EXPECT_EQ(r.output, qztest::perfHeader + crlfLines({"\\+", qztest::fills(10) + "Hi\\,", "\\="}));
    EXPECT_TRUE(r.complaints.empty());
    EXPECT_TRUE(r.error.empty());
}

TEST(Results, MarginOption)
{
    qz::Options options;
    options.margin = 2;
    qz::Result r = qz::convert("Hi\n", qz::Format::wp42, options);
    EXPECT_EQ(r.output, qztest::perfHeader + crlfLines({"\\+", qztest::fills(2) + "Hi\\,", "\\="}));
}

TEST(Results, EmptyWordStarDocument)
{
    qz::Result r = qz::convert("", qz::Format::ws);
    EXPECT_EQ(r.status, qz::Status::converted);
    EXPECT_EQ(r.output, starHeader + crlfLines({"\\="}));
}

TEST(Results, ComplaintsKeepTheirRowAndPage)
{
    // Two hard returns, then an end of centring that nothing began, on row 3
    // of page 1.
    qz::Result r = qz::convert(bytes({'a', 0x0A, 0x0A, 0x83}), qz::Format::wp42);
    EXPECT_EQ(r.status, qz::Status::convertedWithComplaints);
    ASSERT_EQ(r.complaints.size(), 1u);
    EXPECT_EQ(r.complaints[0].text, "end-of-center with no begin");
    EXPECT_EQ(r.complaints[0].row, 3);
    EXPECT_EQ(r.complaints[0].page, 1);
    EXPECT_EQ(r.complaintCount, 1u);
}

TEST(Results, WordStarComplaintsHaveNoRow)
{
    // 0x10 reaches the character path, where no control code is placed.
    qz::Result r = qz::convert(bytes({'a', 0x10, 'b'}), qz::Format::ws);
    EXPECT_EQ(r.status, qz::Status::convertedWithComplaints);
    ASSERT_EQ(r.complaints.size(), 1u);
    EXPECT_EQ(r.complaints[0].text, "unanticipated Wordstar code");
    EXPECT_EQ(r.complaints[0].row, 0);
    EXPECT_EQ(r.complaints[0].page, 0);
}

TEST(Results, OnlyTheFirstComplaintsAreKeptButAllCounted)
{
    qz::Options options;
    options.complaintsKept = 2;
    qz::Result r = qz::convert(bytes({0x80, 0x80, 0x80, 0x80, 0x80}), qz::Format::wp42, options);
    EXPECT_EQ(r.status, qz::Status::convertedWithComplaints);
    ASSERT_EQ(r.complaints.size(), 2u);
    EXPECT_EQ(r.complaints[0].text, "unanticipated code: \x80");
    EXPECT_EQ(r.complaintCount, 5u);
}

TEST(Results, FatalErrorFails)
{
    // A trick macro file of thirty definitions: one more than the table holds.
    std::string macros;
    for (int i = 0; i < 30; ++i)
        macros += "w" + std::to_string(i) + " 7 a\r\n";
    qz::Options options;
    options.trickMacros = macros;
    qz::Result r = qz::convert("text\r\n", qz::Format::ws, options);
    EXPECT_EQ(r.status, qz::Status::failed);
    EXPECT_EQ(r.error, "too many trickmacros in input trick macro file");
    EXPECT_TRUE(r.output.empty());
}

TEST(Results, MissingFileFails)
{
    qz::Result r = qz::convertFile("/nonexistent/letter.wp", qz::Format::wp42);
    EXPECT_EQ(r.status, qz::Status::failed);
    EXPECT_EQ(r.error, "can't open /nonexistent/letter.wp: No such file or directory");
    EXPECT_TRUE(r.output.empty());
}

TEST(Results, FolderFails)
{
    qztest::ScratchDir dir;
    for (qz::Format format : {qz::Format::wp42, qz::Format::ws}) {
        qz::Result r = qz::convertFile(dir.path().string(), format);
        EXPECT_EQ(r.status, qz::Status::failed);
        EXPECT_EQ(r.error, "can't read " + dir.path().string());
    }
}

// A pipe is read as it comes: a WordStar document, read straight through,
// converts as its bytes do, and a document of two bytes too.
TEST(Results, FifoReadAsItComes)
{
    qztest::ScratchDir dir;
    const std::string letter = qztest::readFile(std::filesystem::path(QZ_SOURCE_DIR) / "samples" / "letter.ws");
    for (const std::string& doc : {letter, std::string("ab")}) {
        SCOPED_TRACE(doc.size());
        const std::string fifo = (dir.path() / "doc.ws").string();
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        std::thread writer([&] { qztest::writeFile(fifo, doc); });
        qz::Result r = qz::convertFile(fifo, qz::Format::ws);
        writer.join();
        EXPECT_NE(r.status, qz::Status::failed) << r.error;
        EXPECT_EQ(r.output, qz::convert(doc, qz::Format::ws).output);
        EXPECT_EQ(dir.files(), std::vector<std::string>{"doc.ws"});
        std::filesystem::remove(fifo);
    }
}

// perfconv tells the version by the first byte, whichever of its two
// formats the caller names.
TEST(Results, BothWordPerfectFormatsRunPerfconv)
{
    std::string doc = qztest::wp5Prefix() + "Hi" + bytes({0x0A});
    EXPECT_EQ(qz::convert(doc, qz::Format::wp42).output, qz::convert(doc, qz::Format::wp50).output);
}

// With no file descriptor left to open, every conversion still runs: it
// opens no temporary file, named or not.
TEST(Results, NoFileOpened)
{
    if (qztest::sanitized)
        GTEST_SKIP() << "the sanitizers' checks open descriptors of their own";
    std::vector<std::pair<std::string, qz::Format>> docs = {
        {"Hi\n", qz::Format::wp42},
        {qztest::wp5Prefix() + "Hi\n", qz::Format::wp50},
        {".HE head\r\ntext\r\n", qz::Format::ws},
    };
    std::vector<qz::Result> results;
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    // A new file gets the lowest free descriptor; the limit is set to it.
    int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    std::FILE* probe = std::tmpfile();
    results.reserve(docs.size());
    for (const auto& [doc, format] : docs)
        results.push_back(qz::convert(doc, format));
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(probe, nullptr) << "the limit lets files be opened";
    if (probe)
        std::fclose(probe);
    for (const qz::Result& r : results)
        EXPECT_NE(r.status, qz::Status::failed) << r.error;
}

// A document written to a descriptor leaves the caller's descriptor open,
// and one that cannot be written to fails, nothing thrown.
TEST(Results, WrittenToADescriptor)
{
    qztest::ScratchDir dir;
    int fd = ::open("out", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "x", 1), 1);
    qz::Result r = qz::convertTo("Hi\n", qz::Format::wp42, fd);
    EXPECT_EQ(r.status, qz::Status::converted) << r.error;
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(::write(fd, "y", 1), 1) << "the descriptor stays open";
    EXPECT_EQ(::close(fd), 0);
    EXPECT_EQ(qztest::readFile("out"), "x" + qz::convert("Hi\n", qz::Format::wp42).output + "y");

    qz::Result closed = qz::convertTo("Hi\n", qz::Format::wp42, fd);
    EXPECT_EQ(closed.status, qz::Status::failed);
    EXPECT_EQ(closed.error, "can't write output: Bad file descriptor");
}

}  // namespace
