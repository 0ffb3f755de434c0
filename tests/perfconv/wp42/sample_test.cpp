// The WordPerfect 4.2 sample letter: its script makes the committed file,
// and the built program converts it.

#include <gtest/gtest.h>

#include "tests/perfconv/wp42/rig4.h"

using qztest::crlfLines;
using qztest::fills;

namespace {

// Checks the sample letter from both ends: the shell script must reproduce the committed file byte
// for byte, and the built program must turn that file into the expected output without complaints
// or stray files. Both tests work with relative file names inside a scratch directory, which
// therefore has to exist before the first shell command runs.
const std::string sourceDir = QZ_SOURCE_DIR;
// Built from sourceDir, so it has to be defined after it.
const std::string sample = sourceDir + "/samples/letter42.wp";

TEST(Wp42Sample, TheScriptMakesTheCommittedLetter)
{
    qztest::ScratchDir dir;
    ASSERT_EQ(qztest::shell("sh '" + sourceDir + "/samples/make-letter42.sh' made.wp"), 0);
    EXPECT_EQ(qztest::readFile("made.wp"), qztest::readFile(sample));
}

TEST(Wp42Sample, TheLetterConverts)
{
    qztest::ScratchDir dir;
    ASSERT_EQ(qztest::shell(std::string(PERFCONV_BIN) + " '" + sample + "' letter.qz 2>err.txt"), 0);
    EXPECT_EQ(qztest::readFile("err.txt"),
              "PERFCONV - WordPerfect to Quazel converter  Version 1.1\n"
              "Free software: no warranty; check every converted document.\n");
    // The title has 26 characters, so from column 29 it is centred on 42, halfway between the
    // margins 10 and 74. The note mark follows 28 blanks: 10 for the margin and 18 for the text
    // below it, where \5w\1 counts as one column.
    EXPECT_EQ(qztest::readFile("letter.qz"),
              qztest::perfHeader + crlfLines({"\\HD", "\\+", fills(10) + "Workshop News", "\\="}) +
                  crlfLines({"\\N!", "\\+", fills(10) + "\\F!.The one by the river.\\,", "\\+", fills(10) + "\\,",
                             "\\=", "\\S", "\\+", fills(10) + "\\8" + std::string(20, '-') + "\\1\\,", "\\+",
                             fills(10) + "\\,", "\\="}) +
                  crlfLines({"\\+", fills(29) + "A Letter from the Workshop\\,", "\\+", fills(10) + "\\,", "\\+",
                             fills(10) + "Dear friends,\\,", "\\+", fills(10) + "\\,", "\\+",
                             fills(10) + "This letter is set in \\4bold\\1 and \\!underlined\\1 type, and it names the ",
                             "\\+" + std::string(28, ' ') + "\\F!", fills(10) + "caf\\5w\\1 where we met.\\ \\,", "\\+",
                             fills(10) + "\\,", "\\+", fills(10) + "With kind regards,\\,", "\\+",
                             fills(10) + "The Workshop\\,", "\\="}));
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"err.txt", "letter.qz"}));
}

}  // namespace
