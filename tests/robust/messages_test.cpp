// A damaged document can draw a complaint from every byte; the program
// still finishes promptly and every complaint reaches standard error,
// the last one included.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "fixtures.h"

namespace {

using qztest::sanitized;

struct MessageCase {
    const char* name;
    std::string command;  // run in a directory holding the document doc
    char damagedByte;     // a byte that draws one complaint each
    std::string lastComplaint;
};

class Messages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Messages, AMillionComplaintsAreWrittenPromptly)
{
    constexpr size_t complaints = 1000000;
    const MessageCase& c = GetParam();
    qztest::ScratchDir dir;
    qztest::writeFile("doc", std::string(complaints, c.damagedByte));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(qztest::shell(c.command + " >/dev/null 2>err.txt"), 0);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const std::string err = qztest::readFile("err.txt");
    // The two banner lines, then each complaint opens a line of its own.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), static_cast<long>(complaints + 2));
    EXPECT_TRUE(err.ends_with(c.lastComplaint));
    if (!sanitized) {
        EXPECT_LT(took.count(), 6.0) << "written a piece at a time, this takes well over ten seconds";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Messages,
                         ::testing::Values(MessageCase{"perfconv", std::string(PERFCONV_BIN) + " doc out.qz", '\x80',
                                                       "\nPERFCONV complaint: unanticipated code: \x80  Row: 1  Page: 1"},
                                           MessageCase{"starconv", std::string(STARCONV_BIN) + " doc", '\x10',
                                                       "\nSTARCONV complaint: unanticipated Wordstar code."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The banner and the "Converting to file" line keep their order when both
// streams go to one place.
TEST(Messages, StarconvKeepsItsStreamsInOrder)
{
    qztest::ScratchDir dir;
    qztest::writeFile("doc.ws", "\x10");
    EXPECT_EQ(qztest::shell(std::string(STARCONV_BIN) + " doc.ws >all.txt 2>&1"), 0);
    EXPECT_EQ(qztest::readFile("all.txt"), "STARCONV -WordStar to Quazel Converter Version 1.00\n"
                                           "Free software: no warranty; check every converted document.\n"
                                           "    Converting to file: doc.QZD \n"
                                           "\nSTARCONV complaint: unanticipated Wordstar code.");
}

}  // namespace
