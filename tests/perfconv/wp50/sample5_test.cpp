// The WordPerfect 5.0 sample of samples/ converts cleanly.

#include <gtest/gtest.h>

#include "tests/perfconv/wp50/wp5fixture.h"

using qztest::fills;

// Goes through the whole program, from the file's bytes to the output text, so it checks how the
// pieces fit together rather than single codes.
TEST(Wp5Sample, ReportConvertsWithoutComplaints)
{
    std::string document = qztest::readFile(QZ_SOURCE_DIR "/samples/report50.wp");
    // Stops here on an empty read, since the checks below would then say nothing about the
    // converter.
    ASSERT_FALSE(document.empty());
    qztest::Conversion r = qztest::perfconvBytes(document);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(wp5test::complaints(r.err), std::vector<std::string>{});
    // Each line is looked for with a line end on both sides, so a longer line that merely contains
    // the text does not pass.
    for (const std::string& line : {fills(30) + "\\4Quarterly Report\\1\\,",
                                    fills(15) + "Noted by the team: growth \\7a \\1stays high.\\,",
                                    fills(10) + "\\/\f\\,", fills(10) + "Second page.\\,"})
        EXPECT_NE(r.output.find("\r\n" + line + "\r\n"), std::string::npos) << line;
}

TEST(Wp5Sample, ReportHasItsHeaderFootnoteAndFigureBox)
{
    qztest::Conversion r = qztest::perfconvBytes(qztest::readFile(QZ_SOURCE_DIR "/samples/report50.wp"));
    std::string header = qztest::crlfLines({"\\HD", "\\+", fills(10) + "Sales department", "\\="});
    std::string note = qztest::crlfLines({"\\N!", "\\+", fills(10) + "\\,", "\\+          \\F!",
                                          fills(11) + "Figures are unaudited.", "\\="});
    std::string frame = qztest::crlfLines(
        {"\\+", fills(19) + "\\8u--------------------o\\,", "\\+", fills(19) + "1\\1Chart" + fills(15) + "\\81\\,",
         "\\+", fills(19) + "m--------------------.\\1\\,", "\\+", fills(19) + "\\4Figure 1\\1Orders by region "});
    // Position 0 fixes the order too: the header group comes first and the note follows it
    // directly. The frame may stand anywhere.
    EXPECT_EQ(r.output.find(qztest::perfHeader + header + note), 0U);
    EXPECT_NE(r.output.find(frame), std::string::npos);
}
