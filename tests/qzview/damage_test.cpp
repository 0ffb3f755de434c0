// Damaged and foreign input: a clear refusal, or a rendering that marks
// what could not be read, in both forms.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "qzview/render.h"

using qztest::crlfLines;

namespace {

// U+FFFD, three bytes in UTF-8 (EF BF BD). The table below wraps it in std::string because a
// string_view cannot be joined to a literal with +.
constexpr std::string_view mark = "\uFFFD";

struct Refusal {
    const char* title;
    std::string document;
    std::string message;
};

// The binary case passes its length because it holds a zero byte, at which a plain C string would
// end.
const Refusal refusals[] = {
    {"an empty file", "", "the document is empty"},
    {"plain text", "Hello\r\n", "not a Quazel document: it does not begin with \\1qz"},
    {"binary bytes", std::string("\xFF\x00\x01\\1qz", 6), "not a Quazel document: it does not begin with \\1qz"},
};

class Refused : public ::testing::TestWithParam<Refusal> {};

// A refusal must be the same in both forms: not ok, the exact message, and no partial output.
TEST_P(Refused, InBothForms)
{
    for (const qzview::Rendering& r : {qzview::renderText(GetParam().document), qzview::renderHtml(GetParam().document, "t")}) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, GetParam().message);
        EXPECT_EQ(r.output, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Refused, ::testing::ValuesIn(refusals));

// The body leaves out the \1qz line, which the test puts in front, so every case gets past the
// refusal and reaches the reading of rows.
struct Marked {
    const char* title;
    std::string body;
    std::string text;
    std::string message;
};

// The message counts marks, not rows: \Q is two bytes but one escape and gives one mark, while 01
// and 80 are two unreadable bytes and give two marks and the plural wording. In that case "b" is a
// separate literal because \x80b would be read as one longer hex escape.
const Marked markedCases[] = {
    {"an unknown escape", crlfLines({"\\+", "a\\Qb", "\\="}), "a" + std::string(mark) + "b\n",
     "1 byte or escape could not be read; it is marked"},
    {"control and high bytes", crlfLines({"\\+", std::string("a\x01\x80") + "b", "\\="}),
     "a" + std::string(mark) + std::string(mark) + "b\n", "2 bytes or escapes could not be read; they are marked"},
    {"a backslash that ends a row", crlfLines({"\\+", "ab\\", "\\="}), "ab" + std::string(mark) + "\n",
     "1 byte or escape could not be read; it is marked"},
    {"a note mark without its identifier", crlfLines({"\\+", "ab\\F", "\\="}), "ab" + std::string(mark) + "\n",
     "1 byte or escape could not be read; it is marked"},
    {"a main text cut short", crlfLines({"\\+", "Hi"}), "Hi\n--- main text ends without its closing line ---\n",
     "1 section ends without its closing \\= line"},
    {"a note cut short before the main text", crlfLines({"\\N!", "\\+", "Note"}),
     "--- note ! ---\nNote\n--- note ! ends without its closing line ---\n",
     "1 section ends without its closing \\= line"},
};

class MarkedText : public ::testing::TestWithParam<Marked> {};

TEST_P(MarkedText, ShowsTheMarks)
{
    qzview::Rendering r = qzview::renderText("\\1qz\r\n" + GetParam().body);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.output, GetParam().text);
    EXPECT_EQ(r.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkedText, ::testing::ValuesIn(markedCases));

TEST(Damage, APageMarksWhatItCouldNotRead)
{
    for (qzview::View view : {qzview::View::page, qzview::View::reading}) {
        qzview::Rendering r = qzview::renderHtml("\\1qz\r\n\\+\r\na\\Qb\r\n", "t", view);
        EXPECT_TRUE(r.ok);
        // The two kinds of damage are joined by "; ", unreadable bytes first and unclosed sections
        // after them.
        EXPECT_EQ(r.message, "1 byte or escape could not be read; it is marked; 1 section ends without its closing \\= line");
        // 0x5C 0x51 are the backslash and the Q, so the title tells which bytes the mark stands
        // for.
        EXPECT_NE(r.output.find("<span class=\"bad\" title=\"unknown escape 0x5C 0x51\">\uFFFD</span>"), std::string::npos);
        EXPECT_NE(r.output.find("1 section ends without its closing \\= line"), std::string::npos);
    }
}

TEST(Damage, AVeryLongLineIsReadWhole)
{
    // 8,388,608 characters in a single row, so a line buffer of fixed size would show up as a
    // shorter output.
    const size_t n = 8u << 20;
    std::string line(n, 'x');
    qzview::Rendering r = qzview::renderText("\\1qz\r\n\\+\r\n" + line + "\r\n\\=\r\n");
    EXPECT_TRUE(r.ok);
    // Every x plus the one newline that ends the row.
    EXPECT_EQ(r.output.size(), n + 1);
    for (qzview::View view : {qzview::View::page, qzview::View::reading}) {
        // The \4 switches the font in mid-row, so two long runs share one line. Their 2 * n
        // characters must all be there, and the markup around them makes the page strictly larger.
        qzview::Rendering h = qzview::renderHtml("\\1qz\r\n\\+\r\n" + line + "\\4" + line + "\r\n\\=\r\n", "t", view);
        EXPECT_GT(h.output.size(), 2 * n);
    }
}

}  // namespace
