// WordPerfect 5.0 boxes: figure and text boxes drawn as frames with their
// captions below, table boxes between thick lines, and box data that ends
// early or runs past the end of the input.

#include <gtest/gtest.h>

#include "tests/perfconv/wp50/codes5_fixture.h"

namespace qztest {
namespace {

// The frame of a figure box at column 20, ten columns wide, around the
// given text rows.
std::string frameAt19(std::initializer_list<std::string> textRows)
{
    std::string out = crlfLines({"\\+", fills(19) + "\\8u----------o\\,"});
    for (const std::string& r : textRows)
        out += crlfLines({"\\+", r});
    return out + crlfLines({"\\+", fills(19) + "m----------.\\1\\,"});
}

std::string framedText(std::string_view text, int fillCols)
{
    return fills(19) + "1\\1" + std::string(text) + fills(fillCols) + "\\81\\,";
}

TEST(WP5Box, FigureBoxFrameStandsOnTheColumnsAroundItsWidth)
{
    Conversion c = perfconvBytes(wp5(box({.text = "Hi"})));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + frameAt19({framedText("Hi", 8)}) +
                            crlfLines({"\\+", fills(19) + "\\4Figure 1\\1 ", "\\="}));
}

TEST(WP5Box, FigureAndTextBoxCaptionsFollowTheirOwnNumbers)
{
    Conversion c = perfconvBytes(
        wp5(box({.caption = caption("Cap"), .text = "Hi"}) + box({.sub = 2, .caption = caption("Cap"), .text = "Hi"}) +
            box({.text = "Hi"})));
    EXPECT_EQ(c.status, 0);
    std::string frame = frameAt19({framedText("Hi", 8)});
    EXPECT_EQ(c.output, perfHeader + frame + crlfLines({"\\+", fills(19) + "\\4Figure 1\\1Cap "}) + frame +
                            crlfLines({"\\+", fills(19) + "\\41\\1Cap "}) + frame +
                            crlfLines({"\\+", fills(19) + "\\4Figure 2\\1 ", "\\="}));
}

TEST(WP5Box, InnerSpacesAndTwoTextLines)
{
    Conversion c = perfconvBytes(
        wp5(box({.inLeft = 120, .inTop = 192, .inBottom = 192, .text = "Hi\nYo"})));
    EXPECT_EQ(c.status, 0);
    std::string softRow = fills(19) + "1" + fills(10) + "1\\,";
    std::string blankRow = fills(19) + "1" + blanks(10) + "1\\,";
    std::string line1 = fills(19) + "1\\ \\1Hi" + fills(7) + "\\81\\,";
    std::string line2 = fills(19) + "1\\ \\1Yo" + fills(7) + "\\81\\,";
    EXPECT_EQ(c.output, perfHeader + frameAt19({softRow, line1, line2, blankRow}) +
                            crlfLines({"\\+", fills(19) + "\\4Figure 1\\1 ", "\\="}));
}

TEST(WP5Box, TableBoxCaptionBetweenThickLines)
{
    Conversion c = perfconvBytes(wp5(box({.sub = 1, .caption = caption("Cap"), .text = "Hi"})));
    EXPECT_EQ(c.status, 0);
    std::string line = "\\8===========\\1";
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(20) + "\\4Table 1\\1Cap ", "\\+", fills(20) + line + "Hi ",
                                                "\\+", fills(20) + line + " ", "\\="}));
}

struct BoxCase {
    const char* name;
    std::string area;
    std::vector<std::string> options;
    std::string lines;      // the main text's lines ahead of its "\=" line
    std::string complaint;  // the one complaint of the run, if any
};

void PrintTo(const BoxCase& k, std::ostream* os) { *os << k.name; }

class WP5BoxCases : public ::testing::TestWithParam<BoxCase> {};

TEST_P(WP5BoxCases, DrawsTheExpectedRows)
{
    const BoxCase& k = GetParam();
    Conversion c = perfconvBytes(wp5(k.area), k.options);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + k.lines + crlfLines({"\\="}));
    std::vector<std::string> expected;
    if (!k.complaint.empty())
        expected.push_back(wp5test::complaint(k.complaint));
    EXPECT_EQ(wp5test::complaints(c.err), expected);
}

const std::string thickLine = "\\8===========\\1";
const std::string figureLabel = crlfLines({"\\+", fills(19) + "\\4Figure 1\\1 "});

INSTANTIATE_TEST_SUITE_P(
    BoxPaths, WP5BoxCases,
    ::testing::Values(
        // One line of inner space above and below, one column left and right:
        // the table text stands one column in, the lower line after an empty
        // row at the box's own margins.
        BoxCase{"TableInnerSpaces",
                box({.sub = 1, .inLeft = 120, .inRight = 120, .inTop = 192, .inBottom = 192,
                     .caption = caption("Cap"), .text = "Hi"}),
                {},
                crlfLines({"\\+", fills(20) + "\\4Table 1\\1Cap ", "\\+", fills(20) + thickLine + "\\,", "\\+",
                           fills(21) + "Hi\\,", "\\+", fills(20), "\\+", fills(20) + thickLine + " "}),
                ""},
        BoxCase{"TableWithoutCaptionOpensWithItsLine", box({.sub = 1, .text = "Hi"}), {},
                crlfLines({"\\+", fills(20), "\\+", fills(20) + thickLine + "Hi ", "\\+", fills(20) + thickLine + " "}),
                ""},
        // The caption's bytes after the wrong first byte are read as the
        // table text, which is two bytes long; no label and no upper line.
        BoxCase{"TableCaptionWithoutItsCode", box({.sub = 1, .caption = "XCap", .text = "Hi"}), {},
                crlfLines({"\\+", fills(20) + "Ca ", "\\+", fills(20) + thickLine + " "}),
                "Unanticipated WordPerfect 5.0 table caption code"},
        BoxCase{"FigureCaptionWithoutItsCode", box({.caption = "XCap", .text = "Hi"}), {},
                frameAt19({framedText("Ca", 8)}) + figureLabel, "Unanticipated WordPerfect figure caption code"},
        BoxCase{"TextBoxWithoutCaptionWritesItsNumberOnly", box({.sub = 2, .text = "Hi"}), {},
                frameAt19({framedText("Hi", 8)}) + crlfLines({"\\+", fills(19) + "\\41\\1 "}), ""},
        // A soft return between two lines ends the first framed row with a blank.
        BoxCase{"SoftReturnBetweenLines", box({.text = "Hi\x90Yo"}), {},
                frameAt19({fills(19) + "1\\1Hi" + fills(8) + "\\81 ", framedText("Yo", 8)}) + figureLabel, ""},
        // 0x93 ends a text line but writes nothing: the next one continues the row.
        BoxCase{"IgnoredLineEndContinuesTheRow", box({.text = "Hi\x93Yo"}), {},
                frameAt19({fills(19) + "1\\1Hi" + fills(8) + "\\811\\1Yo\\81\\,"}) + figureLabel, ""},
        BoxCase{"LastLineEndIsNotTranslated", box({.text = "Hi\n"}), {}, frameAt19({framedText("Hi", 8)}) + figureLabel,
                ""},
        BoxCase{"NarrowBoxFurtherRight", box({.width = 600, .xpos = 3600, .text = "Hi"}), {},
                crlfLines({"\\+", fills(29) + "\\8u-----o\\,", "\\+", fills(29) + "1\\1Hi" + fills(3) + "\\81\\,", "\\+",
                           fills(29) + "m-----.\\1\\,", "\\+", fills(29) + "\\4Figure 1\\1 "}),
                ""},
        // The box's place is a page column, shifted with the margin offset.
        BoxCase{"MarginOffsetShiftsTheBox", box({.text = "Hi"}), {"-m5"},
                crlfLines({"\\+", fills(14) + "\\8u----------o\\,", "\\+", fills(14) + "1\\1Hi" + fills(8) + "\\81\\,",
                           "\\+", fills(14) + "m----------.\\1\\,", "\\+", fills(14) + "\\4Figure 1\\1 "}),
                ""},
        // A box anchored as a character after text on the row: its top edge
        // starts at the box's column, the row's text before it.
        BoxCase{"InLineBoxAfterText", "ab" + box({.anchor = 2, .text = "Hi"}) + "z", {},
                crlfLines({"\\+", fills(10) + "ab" + fills(7) + "\\8u----------o\\,"}) +
                    crlfLines({"\\+", framedText("Hi", 8), "\\+", fills(19) + "m----------.\\1\\,", "\\+",
                               fills(19) + "\\4Figure 1\\1z"}),
                ""}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// A box anchored as a character leaves its last row open for the text
// after it; any other anchor ends that row.
TEST(WP5Box, AnchorDecidesWhetherTheLineEndsAfterTheBox)
{
    std::string frame = frameAt19({framedText("Hi", 8)});
    Conversion inLine = perfconvBytes(wp5(box({.anchor = 2, .text = "Hi"}) + "z"));
    EXPECT_EQ(inLine.output, perfHeader + frame + crlfLines({"\\+", fills(19) + "\\4Figure 1\\1z", "\\="}));
    Conversion ownLine = perfconvBytes(wp5(box({.anchor = 0, .text = "Hi"}) + "z"));
    EXPECT_EQ(ownLine.output,
              perfHeader + frame + crlfLines({"\\+", fills(19) + "\\4Figure 1\\1 ", "\\+", fills(10) + "z", "\\="}));
}

TEST(WP5Box, TextWithCodesEndsExactlyAtItsStoredLength)
{
    std::string bold = bytes({0xC3, 0x0C, 0xC3, 'H', 'i', 0xC4, 0x0C, 0xC4});
    Conversion c = perfconvBytes(wp5(box({.text = bold}) + "z"));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + frameAt19({fills(19) + "1\\1\\4Hi\\1" + fills(8) + "\\81\\,"}) +
                            crlfLines({"\\+", fills(19) + "\\4Figure 1\\1 ", "\\+", fills(10) + "z", "\\="}));
    EXPECT_EQ(c.err.find("complaint"), std::string::npos) << c.err;
}

// Groups are skipped by their stored length: the data of other kinds of box
// (an equation's, say) may hold the byte 0xDA.
TEST(WP5Box, OtherSubfunctionsAreSkippedWhole)
{
    for (int sub : {3, 4, 0x85}) {
        Conversion c = perfconvBytes(wp5(box({.sub = sub, .caption = caption("Cap"), .text = "\xDA" "abc"}) + "z"));
        EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(10) + "z", "\\="})) << sub;
    }
}

// 218 bytes of box data: the low byte of the closing length word is 0xDA.
TEST(WP5Box, ClosingLengthHoldingTheBoxCodeIsSkipped)
{
    std::string text = "Hi" + std::string(95, '\x8E');
    std::string area = box({.text = text}) + "z";
    ASSERT_EQ(static_cast<unsigned char>(area[2]), 0xDA);
    Conversion c = perfconvBytes(wp5(area));
    EXPECT_EQ(c.output, perfHeader + frameAt19({framedText("Hi", 8)}) +
                            crlfLines({"\\+", fills(19) + "\\4Figure 1\\1 ", "\\+", fills(10) + "z", "\\="}));
}

// The thick line's column count is the columns it fills, so the note mark
// raised after it stands one column past the line.
TEST(WP5Box, ThickLineEndsOneColumnPastTheRightMargin)
{
    Conversion c = perfconvBytes(wp5(box({.sub = 1, .anchor = 2}) + note("Hi")));
    EXPECT_EQ(c.status, 0);
    std::string line = "\\8===========\\1";
    std::string notePart = crlfLines({"\\N!", "\\+", fills(10) + "\\,", "\\+" + blanks(10) + "\\F!", fills(11) + "Hi",
                                      "\\="});
    EXPECT_EQ(c.output, perfHeader + notePart + separatorLines() +
                            crlfLines({"\\+", fills(20), "\\+", fills(20) + line + " ", "\\+" + blanks(31) + "\\F!",
                                       fills(20) + line, "\\="}));
}

// In a superscript the frame is drawn in the raised row; its fills are
// blanks of that row.
TEST(WP5Box, BoxInASuperscriptFillsTheRaisedRow)
{
    std::string super = bytes({0xC3, 0x05, 0xC3}) + box({.text = "Hi"}) + bytes({0xC4, 0x05, 0xC4});
    Conversion c = perfconvBytes(wp5(super));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+" + blanks(19) + "\\8u----------o", fills(31) + "\\,",
                                                "\\+" + blanks(19) + "1\\1Hi" + blanks(8) + "\\81", fills(31) + "\\,",
                                                "\\+" + blanks(19) + "m----------.\\1", fills(31) + "\\,",
                                                "\\+" + blanks(19) + "\\4Figure 1\\1", fills(27), "\\="}));
}

// A box a hundred columns wide is drawn whole; with -t its rows are
// written unsplit.
TEST(WP5Box, BoxWiderThanALineIsDrawnWhole)
{
    Conversion c = perfconvBytes(wp5(box({.width = 12000, .xpos = 1200, .text = "Hi"})), {"-t"});
    EXPECT_EQ(c.status, 0);
    std::string edge(100, '-');
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(9) + "\\8u" + edge + "o\\,", "\\+",
                                                fills(9) + "1\\1Hi" + fills(98) + "\\81\\,", "\\+",
                                                fills(9) + "m" + edge + ".\\1\\,", "\\+", fills(9) + "\\4Figure 1\\1 ",
                                                "\\="}));
}

TEST(WP5Box, LongCaptionIsKeptWhole)
{
    std::string text(120, 'a');
    Conversion c = perfconvBytes(wp5(box({.caption = caption(text), .text = "Hi"})), {"-t"});
    EXPECT_EQ(c.output, perfHeader + frameAt19({framedText("Hi", 8)}) +
                            crlfLines({"\\+", fills(19) + "\\4Figure 1\\1" + text + " ", "\\="}));
}

// Box text and caption lengths that pass the end of the file: drawing stops
// at the end of the input, without a complaint for every missing byte.
TEST(WP5Box, LengthsPastTheEndOfTheInputStopThere)
{
    std::string head = boxHead({.text = "Hi"});
    std::string truncated = bytes({0xDA, 0x00}) + word(121 + 30000) + head + "Hi";
    Conversion c = perfconvBytes(wp5(truncated));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + frameAt19({framedText("Hi", 8)}) +
                            crlfLines({"\\+", fills(19) + "\\4Figure 1\\1 ", "\\="}));
    EXPECT_EQ(c.err.find("complaint"), std::string::npos) << c.err;

    Conversion bare = perfconvBytes(wp5(bytes({0xDA, 0x00, 0xFF, 0x7F})));
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(bare.err.find("complaint"), std::string::npos) << bare.err;
}

TEST(WP5Box, CaptionsWithoutTheirCodeAreReported)
{
    Conversion figure = perfconvBytes(wp5(box({.caption = "XCap", .text = "Hi"})));
    EXPECT_NE(figure.err.find("Unanticipated WordPerfect figure caption code"), std::string::npos);
    EXPECT_NE(figure.output.find(fills(19) + "1\\1Ca" + fills(8) + "\\81\\,"), std::string::npos);
    Conversion table = perfconvBytes(wp5(box({.sub = 1, .caption = "XCap", .text = "Hi"})));
    EXPECT_NE(table.err.find("Unanticipated WordPerfect 5.0 table caption code"), std::string::npos);
    EXPECT_EQ(table.output.find("Table"), std::string::npos);
}

// A box in the text of another keeps its own caption; the outer box's
// caption is not replaced by the inner one's.
TEST(WP5Box, NestedBoxKeepsEachCaption)
{
    std::string inner = box({.caption = caption("In"), .text = "x"});
    Conversion c = perfconvBytes(wp5(box({.caption = caption("Out"), .text = inner})));
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.output.find("\\4Figure 2\\1In"), std::string::npos);
    EXPECT_NE(c.output.find("\\4Figure 2\\1Out "), std::string::npos);
}

struct BoxNumberCase {
    const char* name;
    int sub;
    int count;          // boxes of the kind; the last one is looked at
    std::string label;  // its label, in bold, and the caption "x" after it
    int pos;            // the column after the caption of the last box
};

void PrintTo(const BoxNumberCase& k, std::ostream* os) { *os << k.name; }

class WP5BoxNumbers : public ::testing::TestWithParam<BoxNumberCase> {};

// The boxes stand on lines of their own; the last one is anchored as a
// character, so its caption line stays open and its column can be read.
TEST_P(WP5BoxNumbers, AreWrittenInDecimal)
{
    const BoxNumberCase& k = GetParam();
    std::string area;
    for (int i = 1; i < k.count; ++i)
        area += box({.sub = k.sub, .caption = caption("x"), .text = "Hi"});
    area += box({.sub = k.sub, .anchor = 2, .caption = caption("x"), .text = "Hi"});
    Conversion c = perfconvBytes(wp5(area));
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.output.find(k.label), std::string::npos);
    if (k.pos < 0)
        return;
    wp5test::Wp5Rig rig(area);
    rig.run();
    EXPECT_EQ(rig.base().pos, k.pos);
}

// A figure or text box label starts at column 19, a table label at 20.
INSTANTIATE_TEST_SUITE_P(
    Counters, WP5BoxNumbers,
    ::testing::Values(BoxNumberCase{"NinthFigure", 0, 9, "\\4Figure 9\\1x", 19 + 7 + 1 + 1},
                      BoxNumberCase{"TenthFigure", 0, 10, "\\4Figure 10\\1x", 19 + 7 + 2 + 1},
                      BoxNumberCase{"FortyFourthFigure", 0, 44, "\\4Figure 44\\1x", 19 + 7 + 2 + 1},
                      BoxNumberCase{"TwelfthTextBox", 2, 12, fills(19) + "\\412\\1x", 19 + 2 + 1},
                      // A table box's caption line ends at its thick line.
                      BoxNumberCase{"TwoHundredEighthTable", 1, 208, fills(20) + "\\4Table 208\\1x \r\n", -1}),
    [](const ::testing::TestParamInfo<BoxNumberCase>& info) { return std::string(info.param.name); });

TEST(WP5Box, BoxesNestedInBoxTextStopAtTheBound)
{
    std::string text = "Hi";
    for (int i = 0; i < 250; ++i)
        text = box({.text = text});
    Conversion c = perfconvBytes(wp5(text));
    EXPECT_EQ(c.status, 0);
    EXPECT_NE(c.err.find("codes nested too deeply"), std::string::npos);
}

}  // namespace
}  // namespace qztest
