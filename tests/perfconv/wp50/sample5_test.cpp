// The WordPerfect 5.0 sample of samples/ converts cleanly.

#include <gtest/gtest.h>

#include "wp5fixture.h"

using qztest::fills;

TEST(Wp5Sample, ReportConvertsWithoutComplaints)
{
    std::string document = qztest::readFile(QZ_SOURCE_DIR "/samples/report50.wp");
    ASSERT_FALSE(document.empty());
    qztest::Conversion r = qztest::perfconvBytes(document);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(wp5test::complaints(r.err), std::vector<std::string>{});
    for (const std::string& line : {fills(30) + "\\4Quarterly Report\\1\\,",
                                    fills(15) + "Noted by the team: growth \\7a \\1stays high.\\,",
                                    fills(10) + "\\/\f\\,", fills(10) + "Second page.\\,"})
        EXPECT_NE(r.output.find("\r\n" + line + "\r\n"), std::string::npos) << line;
}
