// perfconv as a whole: the output document, the version test and the 5.0
// prefix skip, options among the file names, and the diagnostics.

#include <gtest/gtest.h>

#include <sstream>

#include "perfconv/merge.h"
#include "perfconv/perfconv.h"
#include "tests/support/fixtures.h"
#include "tests/support/perfconv_rig.h"

using qztest::Conversion;
using qztest::crlfLines;
using qztest::fills;
using qztest::perfconvBytes;
using qztest::perfHeader;

namespace {

// A 5.0 prefix: the mark, WPC, the little-endian document offset and filler
// up to that offset.
std::string prefix(uint32_t offset, size_t fillerBytes)
{
    // The hex escape ends at W, which is no hex digit, so the mark is the single byte 0xFF and
    // three letters.
    std::string p = "\xFFWPC";
    // Lowest byte first: 0x10008 is stored as 08 00 01 00.
    for (int i = 0; i < 4; ++i)
        p += static_cast<char>((offset >> (8 * i)) & 0xFF);
    // Mark and offset take eight bytes together, so text lands exactly at the offset when the
    // filler is offset minus 8. A J that was not skipped would show up in the output as text.
    return p + std::string(fillerBytes, 'J');
}

}  // namespace

TEST(Driver, HiAndAHardReturnBecomeNineLines)
{
    Conversion c = perfconvBytes("Hi\n");
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(10) + "Hi\\,", "\\="}));
}

TEST(Driver, EmptyInputGivesTheHeaderAndTheGroupEnd)
{
    // No row was ever started, so there is no \+ line, only the end of the main group.
    Conversion c = perfconvBytes("");
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, perfHeader + "\\=\r\n");
}

TEST(Driver, ZeroByteEndsTheDocument)
{
    // The explicit length 8 keeps the bytes after the zero; built from the literal alone, the
    // string would stop at "Hi". The hard return lies past the zero, so the row ends without \, as
    // well.
    Conversion c = perfconvBytes(std::string("Hi\0more\n", 8));
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(10) + "Hi", "\\="}));
}

TEST(Driver, MarginOption)
{
    Conversion c = perfconvBytes("Hi\n", {"-m3"});
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(3) + "Hi\\,", "\\="}));
}

TEST(Driver, LargeMarginOffsetIsNotCut)
{
    // -t keeps the row in one piece; without it a row this long would be split, as the 100-letter
    // line below is.
    Conversion c = perfconvBytes("Hi\n", {"-t", "-m30000"});
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", fills(30000) + "Hi\\,", "\\="}));
}

// At the end a header's open line is written, but its section is left to
// its own code to end; the main group is ended and current.
TEST(Driver, FlushAllGroupsLeavesAnOpenHeaderWithoutEnd)
{
    qztest::PerfconvRig rig(0);
    rig.s.w.markUsed(qz::HEAD);
    // The scope is still alive when the groups are flushed, so the check for MAIN at the end shows
    // that the flush itself changes the current group.
    qz::GroupScope head(rig.s.w, qz::HEAD);
    qztest::placeText(rig.s.w, "h");
    perfconv::flushAllGroups(rig.s);
    EXPECT_EQ(qztest::written(rig.s.w, qz::HEAD), crlfLines({"\\+", "h"}));
    EXPECT_EQ(qztest::written(rig.s.w, qz::MAIN), "\\=\r\n");
    EXPECT_EQ(rig.s.w.currentGroup(), qz::MAIN);
}

struct PrefixCase {
    const char* title;
    std::string document;
    std::string body;  // the main text expected after the header
};

class Prefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(Prefix, IsSkippedToTheDocumentArea)
{
    const PrefixCase& c = GetParam();
    Conversion conv = perfconvBytes(c.document);
    EXPECT_EQ(conv.status, 0) << c.title;
    EXPECT_EQ(conv.output, perfHeader + c.body) << c.title;
}

// An offset of 8 or less leaves nothing to skip, because the mark and the offset already fill
// eight bytes. The case 0x10008 needs 0x10000 filler bytes; a reader that used only the low two
// bytes would see 8 and print the filler. The substr(4) keeps the offset and filler of a real
// prefix behind other letters. Where the input runs out during the skip, the result is that of an
// empty document, with status 0.
INSTANTIATE_TEST_SUITE_P(
    FiveZero, Prefix,
    ::testing::Values(
        PrefixCase{"offset 16 skips eight bytes", prefix(16, 8) + "Hi\n", crlfLines({"\\+", fills(10) + "Hi\\,", "\\="})},
        PrefixCase{"offset 8 skips nothing", prefix(8, 0) + "Hi\n", crlfLines({"\\+", fills(10) + "Hi\\,", "\\="})},
        PrefixCase{"offset 0 skips nothing", prefix(0, 0) + "Hi\n", crlfLines({"\\+", fills(10) + "Hi\\,", "\\="})},
        PrefixCase{"the letters are not compared", "\xFFxyz" + prefix(10, 2).substr(4) + "Hi\n",
                   crlfLines({"\\+", fills(10) + "Hi\\,", "\\="})},
        PrefixCase{"all four offset bytes count", prefix(0x10008, 0x10000) + "Hi\n",
                   crlfLines({"\\+", fills(10) + "Hi\\,", "\\="})},
        PrefixCase{"an offset past the end stops at the end", prefix(0xFFFFFFFF, 12), "\\=\r\n"},
        PrefixCase{"a prefix cut short", "\xFFWP", "\\=\r\n"}));

TEST(Driver, OptionsBetweenTheFileNamesApply)
{
    qztest::ScratchDir dir;
    std::string longLine(100, 'a');
    qztest::writeFile("in.wp", longLine);
    std::ostringstream err;
    // The option stands after the input name and still applies: the 100 letters stay in one row.
    // The third name is ignored.
    int status = perfconv::run({"perfconv", "in.wp", "-t", "out.qz", "extra.qz"}, {err, qz::TempPlace::anonymous});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(qztest::readFile("out.qz"), perfHeader + crlfLines({"\\+", fills(10) + longLine, "\\="}));
    EXPECT_FALSE(std::filesystem::exists("extra.qz"));
}

// With no blank among the letters to split at, the first piece is empty and the second holds the
// margin fill and all 100 letters.
TEST(Driver, LongLineWithoutABreakIsSplitWithoutTruncate)
{
    std::string longLine(100, 'a');
    Conversion c = perfconvBytes(longLine);
    EXPECT_EQ(c.output, perfHeader + crlfLines({"\\+", "", "\\+", fills(10) + longLine, "\\="}));
}

TEST(Driver, FewerThanTwoNamesShowTheUsage)
{
    std::ostringstream err;
    int status = perfconv::run({"perfconv", "only.wp"}, {err, qz::TempPlace::anonymous});
    EXPECT_EQ(status, 1);
    std::string text = err.str();
    std::string usage = "\nusage:\tperfconv [-mt] <in-file> <out-file>\n\n-m<num> Margin offset";
    EXPECT_NE(text.find(usage), std::string::npos) << text;
    // Takes the first line with its newline. With no newline at all, npos + 1 wraps to 0 and the
    // comparison fails on an empty string.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "PERFCONV - WordPerfect to Quazel converter  Version 1.1\n");
}

TEST(Diagnostics, FormatsOfTheFourOperations)
{
    std::ostringstream err;
    perfconv::Perfconv s({err, qz::TempPlace::anonymous}, {});
    s.bitch("plain");
    // The value is shown as 16 bits, so -2 gives FFFE.
    s.bitchX("hex", -2);
    s.errorMsg("where", 3, 4);
    // The message is written before the throw; the empty second argument accounts for the blank at
    // its end.
    EXPECT_THROW(s.croak("fatal", ""), qz::Fatal);
    EXPECT_EQ(err.str(),
              "\nPERFCONV complaint: plain."
              "\nPERFCONV complaint: hex: FFFE."
              "\nPERFCONV complaint: where  Row: 3  Page: 4"
              "\nPERFCONV error: fatal ");
}

TEST(Reader, EndOfInputIsToldApartFromAZeroByte)
{
    qztest::ScratchDir dir;
    qztest::writeFile("in.wp", std::string("a\0", 2));
    std::ostringstream err;
    perfconv::Perfconv s({err, qz::TempPlace::anonymous}, {});
    ASSERT_TRUE(s.inFile.open("in.wp"));
    EXPECT_EQ(s.nextchar(), 'a');
    EXPECT_EQ(s.nextchar(), 0);
    // A stored zero and the end of input both return 0, so a caller must ask atEnd() after the
    // read to tell them apart.
    EXPECT_FALSE(s.atEnd());
    EXPECT_EQ(s.nextchar(), 0);
    EXPECT_TRUE(s.atEnd());
}

TEST(Reader, PushBackIsOneDeepAndBytesComeBackSigned)
{
    qztest::ScratchDir dir;
    qztest::writeFile("in.wp", "\xE1z");
    std::ostringstream err;
    perfconv::Perfconv s({err, qz::TempPlace::anonymous}, {});
    ASSERT_TRUE(s.inFile.open("in.wp"));
    // 0xE1 is 225, which as a signed byte is 225 - 256 = -31.
    EXPECT_EQ(s.nextchar(), -31);
    s.pushBackChar('x');
    s.pushBackChar('y');  // replaces the first
    EXPECT_EQ(s.nextchar(), 'y');
    // The byte 0xFF reads as -1, the same value that marks an empty buffer, so the next read comes
    // from the file.
    s.pushBackChar(-1);  // 0xFF leaves the buffer empty
    EXPECT_EQ(s.nextchar(), 'z');
}
