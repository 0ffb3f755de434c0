// A damaged document can draw a complaint from every byte: the first
// thousand are written, the rest counted in one closing line, and the run
// still ends as a finished conversion.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/fixtures.h"

namespace {

struct MessageCase {
    const char* name;
    std::string command;  // run in a directory holding the document doc
    char damagedByte;     // a byte that draws one complaint each
    std::string complaint;
};

class Messages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Messages, AMillionComplaintsShowTheFirstThousandAndACount)
{
    const MessageCase& c = GetParam();
    qztest::ScratchDir dir;
    qztest::writeFile("doc", std::string(1000000, c.damagedByte));
    EXPECT_EQ(qztest::shell(c.command + " >/dev/null 2>err.txt"), 0);
    const std::string err = qztest::readFile("err.txt");
    // The messages follow the two banner lines.
    const size_t firstMessage = err.find('\n', err.find('\n') + 1) + 1;
    EXPECT_EQ(err.substr(firstMessage), qztest::repeated(c.complaint, 1000) + "\n999000 more complaints not shown");
}

// Up to the limit nothing is left out, and no closing line is written.
TEST_P(Messages, AThousandComplaintsAreAllShown)
{
    const MessageCase& c = GetParam();
    qztest::ScratchDir dir;
    qztest::writeFile("doc", std::string(1000, c.damagedByte));
    EXPECT_EQ(qztest::shell(c.command + " >/dev/null 2>err.txt"), 0);
    EXPECT_TRUE(qztest::readFile("err.txt").ends_with("\n" + qztest::repeated(c.complaint, 1000))) << c.name;
    EXPECT_EQ(qztest::readFile("err.txt").find("not shown"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Programs, Messages,
                         ::testing::Values(MessageCase{"perfconv", std::string(PERFCONV_BIN) + " doc out.qz", '\x80',
                                                       "\nPERFCONV complaint: unanticipated code: \x80  Row: 1  Page: 1"},
                                           MessageCase{"starconv", std::string(STARCONV_BIN) + " doc", '\x10',
                                                       "\nSTARCONV complaint: unanticipated Wordstar code."}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fatal error after the limit: the count comes first, the error stays last.
TEST(Messages, TheCountPrecedesAFatalError)
{
    qztest::ScratchDir dir;
    // 1500 complaints, then a sixth row above the base row, which is fatal.
    qztest::writeFile("doc", std::string(1500, '\x80') + "\xBE\xBE\xBE\xBE\xBE\xBEx");
    EXPECT_EQ(qztest::shell(std::string(PERFCONV_BIN) + " doc out.qz 2>err.txt"), 2);
    EXPECT_TRUE(qztest::readFile("err.txt").ends_with(
        "  Page: 1\n500 more complaints not shown\nPERFCONV error: too many superscripts "));
}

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
