// After a fatal error the temporary files stay behind holding every line
// written before it, although the streams gather what they write in memory.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

using qztest::fills;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;

TEST(FatalError, TemporaryFilesKeepTheLinesWrittenBeforeIt)
{
    ScratchDir dir;
    // A line, then a sixth row above the base row, which is fatal.
    writeFile("in.wp", "Hi\n\xBE\xBE\xBE\xBE\xBE\xBEx");
    int status = qztest::shell(std::string(PERFCONV_BIN) + " in.wp out.qz 2>err.txt");
    EXPECT_EQ(status, 2);
    EXPECT_NE(readFile("err.txt").find("PERFCONV error: too many superscripts"), std::string::npos);
    EXPECT_EQ(readFile("out.qz"), "");
    EXPECT_EQ(readFile("main.TMP"), "\\+\r\n" + fills(10) + "Hi\\,\r\n");
}
