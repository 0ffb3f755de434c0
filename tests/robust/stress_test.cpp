// Hostile but well-formed documents: each converts quickly, with exit
// status 0 and the output the ordinary rules give.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace {

using qztest::crlfLines;
using qztest::occurrences;
using qztest::perfconvBytes;
using qztest::perfHeader;
using qztest::repeated;
using qztest::wp5Prefix;

constexpr size_t tenMegabytes = size_t{10} * 1024 * 1024;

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

// More notes than there are identifier characters: every note is written,
// each under its own note-start line.
TEST(Stress, ThreeHundredNotes)
{
    // 4.2: opening 0xE2, style 0x02, 0x8D, the text, closing 0xE2.
    const std::string note42 = "Text\xE2\x02\x8DNote\xE2";
    // 5.0: 0xD6, subfunction, length 9 (its low byte ends the text), 0x8D,
    // the text, then the length, the subfunction and the code again.
    const std::string note50 = std::string("Text\xD6\x00\x09\x00\x8DNote\x09\x00\x00\xD6", 14);
    for (const std::string& doc : {repeated(note42, 300) + "\n", wp5Prefix() + repeated(note50, 300) + "\n"}) {
        auto c = perfconvBytes(doc);
        EXPECT_EQ(c.status, 0);
        EXPECT_EQ(occurrences(c.output, "\r\n\\N"), 300u);
        EXPECT_EQ(occurrences(c.output, "Note"), 300u);
        EXPECT_TRUE(c.output.ends_with("\\=\r\n"));
    }
}

// A box group of 5.0 whose stored lengths reach past the end of the file.
std::string box(uint16_t length, uint16_t captionLength, size_t bytesPresent)
{
    std::string data(bytesPresent, '\x01');
    if (bytesPresent >= 117) {
        data[115] = static_cast<char>(captionLength & 0xFF);
        data[116] = static_cast<char>(captionLength >> 8);
    }
    if (bytesPresent > 117)
        data[117] = '\x8E';
    return std::string("\xDA\x00", 2) + static_cast<char>(length & 0xFF) + static_cast<char>(length >> 8) + data;
}

TEST(Stress, BoxLengthsBeyondTheFile)
{
    for (const std::string& b : {box(0xFFFF, 0, 20), box(0xFFFF, 0xFFFF, 300), box(200, 0x7FFF, 200), box(130, 100, 130)}) {
        auto c = perfconvBytes(wp5Prefix() + "Before" + b);
        EXPECT_EQ(c.status, 0);
        EXPECT_NE(c.output.find("Before"), std::string::npos);
        EXPECT_TRUE(c.output.ends_with("\\=\r\n"));
    }
}

}  // namespace
