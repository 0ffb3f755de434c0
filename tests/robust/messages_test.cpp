// A damaged document can draw a complaint from every byte; the program
// still finishes promptly and every complaint reaches standard error,
// the last one included.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "fixtures.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

TEST(Messages, AMillionComplaintsAreWrittenPromptly)
{
    constexpr size_t complaints = 1000000;
    qztest::ScratchDir dir;
    qztest::writeFile("in.wp", std::string(complaints, '\x80'));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(qztest::shell(std::string(PERFCONV_BIN) + " in.wp out.qz 2>err.txt"), 0);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const std::string err = qztest::readFile("err.txt");
    // The two banner lines, then each complaint opens a line of its own.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), static_cast<long>(complaints + 2));
    EXPECT_TRUE(err.ends_with("\nPERFCONV complaint: unanticipated code: \x80  Row: 1  Page: 1"));
    if (!sanitized) {
        EXPECT_LT(took.count(), 6.0) << "written a piece at a time, this takes well over ten seconds";
    }
}

}  // namespace
