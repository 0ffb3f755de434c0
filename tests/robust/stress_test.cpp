// Hostile but well-formed documents: each converts quickly, with exit
// status 0 and the output the ordinary rules give.

#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

using qztest::crlfLines;
using qztest::perfconvBytes;
using qztest::perfHeader;

constexpr size_t tenMegabytes = 10 * 1024 * 1024;

// Letters without a blank: a row with no break point at all.
std::string unbrokenText(size_t n)
{
    std::string text(n, 'a');
    for (size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// The default left margin: ten fixed blanks.
const std::string margin = "\\ \\ \\ \\ \\ \\ \\ \\ \\ \\ ";

// A long line without a break point is split into an empty block and the
// whole text, which is never cut.
std::string unsplittableLine(const std::string& text)
{
    return crlfLines({"\\+", "", "\\+"}) + margin + text + "\r\n";
}

// The smallest WordPerfect 5.0 prefix: the mark, WPC and the offset 16 of
// the document area, padded to it.
std::string wp5Prefix() { return std::string("\xFFWPC\x10\x00\x00\x00", 8) + std::string(8, '\0'); }

TEST(Stress, TenMegabytesWithoutALineEnd)
{
    const std::string text = unbrokenText(tenMegabytes);
    const std::string expected = perfHeader + unsplittableLine(text) + crlfLines({"\\="});
    for (const std::string& doc : {text, wp5Prefix() + text}) {
        auto c = perfconvBytes(doc);
        EXPECT_EQ(c.status, 0);
        EXPECT_TRUE(c.output == expected) << "output of " << c.output.size() << " bytes";
    }
}

// A prefix that claims the document area lies 4 GB into the file: the skip
// ends at the end of the input, leaving an empty document.
TEST(Stress, PrefixOffsetBeyondTheFile)
{
    auto c = perfconvBytes(std::string("\xFFWPC\xFF\xFF\xFF\xFF", 8) + "some bytes of a prefix");
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\="}));
}

}  // namespace
