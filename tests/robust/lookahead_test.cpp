// Found by fuzzing: a 5.0 document full of bytes that open unknown
// variable-length codes, each claiming a length of 64 KB. Checking whether
// each is a whole code once read 64 KB ahead for every one of them, so a
// 41 KB document ran for seconds. The check must cost only the bytes it
// compares.

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/fixtures.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr double allowedSeconds = 10.0;
#else
constexpr double allowedSeconds = 3.0;
#endif

// The smallest WordPerfect 5.0 prefix: the mark, WPC and the offset 16 of
// the document area, padded to it.
std::string wp5(const std::string& body) { return std::string("\xFFWPC\x10\x00\x00\x00", 8) + std::string(8, '\0') + body; }

TEST(LookAhead, UnknownCodesClaimingLongLengthsConvertPromptly)
{
    std::string body;
    for (int i = 0; i < 20000; ++i)
        body += std::string("\xDC\x01\xFF\xFF", 4);
    auto start = std::chrono::steady_clock::now();
    auto c = qztest::perfconvBytes(wp5(body + "End\n"));
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.output.find("End"), std::string::npos);
    EXPECT_LT(took.count(), allowedSeconds);
}

// A whole unknown code is still found and skipped by its stored length when
// its closing copies lie beyond the reader's buffer.
TEST(LookAhead, WholeUnknownCodeBeyondTheBufferIsSkipped)
{
    const uint16_t n = 0xF000;
    std::string code = std::string("\xDD\x07", 2) + static_cast<char>(n & 0xFF) + static_cast<char>(n >> 8);
    code += std::string(n - 4, 'x') + static_cast<char>(n & 0xFF) + static_cast<char>(n >> 8) + "\x07\xDD";
    auto c = qztest::perfconvBytes(wp5("Before" + std::string(70000, ' ') + code + "After\n"));
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.output.find("After"), std::string::npos);
    EXPECT_EQ(c.output.find("xxxx"), std::string::npos);
}

}  // namespace
