// WordStar 5 files: the 128-byte header is skipped, and a 0x1D code whose
// stored length and closing 0x1D agree is passed over, in such files only.

#include <gtest/gtest.h>

#include "tests/starconv/starconv_fixture.h"

using qztest::crlfLines;
using startest::convert;
using startest::header;
using namespace std::string_literals;

namespace {

const std::string complaint = "\nSTARCONV complaint: unanticipated Wordstar code.";

// The file header: 0x1D, the length 125, the header's bytes (a 0x00 and a
// 0xFF among them, which would end the document if they were read), the
// length again and 0x1D; 128 bytes in all unless closing is changed.
std::string ws5Header(const std::string& closing = "\x7D\x00\x1D"s)
{
    return "\x1D\x7D\x00"s + "\x00\x00pHP4\xFF"s + std::string(115, '\0') + closing;
}

// A code of the body: 0x1D, the length 5, two bytes, the length, 0x1D.
const std::string code = "\x1D\x05\x00QQ\x05\x00\x1D"s;
// The same with a length that does not agree at its end.
const std::string badCode = "\x1D\x05\x00QQ\x06\x00\x1D"s;

struct Ws5Case {
    std::string name;
    std::string document;
    std::vector<std::string> args;
    std::string base;        // the main group's one base row
    std::string complaints;  // what follows the banner
};

void PrintTo(const Ws5Case& c, std::ostream* os) { *os << c.name; }

class Ws5 : public ::testing::TestWithParam<Ws5Case> {};

const std::vector<std::string> trick = {"-t:macros.tm"};

std::vector<Ws5Case> cases()
{
    return {
        {"HeaderIsSkipped", ws5Header() + "ab", {}, "ab", ""},
        {"HeaderIsSkippedInTrickMode", ws5Header() + "pi", trick, "\\7p\\1", ""},
        {"CodeIsPassedOver", ws5Header() + "ab" + code + "cd", {}, "abcd", ""},
        {"CodeAtTheStartIsPassedOver", ws5Header() + code + "cd", {}, "cd", ""},
        {"CodeIsPassedOverInTrickMode", ws5Header() + "pi" + code + "pi", trick, "\\7p\\1\\7p\\1", ""},
        // The first 0x1D is the first word's; the second has no room for a
        // length and a closing byte.
        {"UnconfirmedCodeIsText", ws5Header() + "a" + badCode + "b", {}, "aQQb", complaint + complaint},
        {"CodeCutShortByTheEnd", ws5Header() + "a\x1D\x05\x00QQ"s, {}, "aQQ", complaint},
        // Without the header, a 0x1D keeps its complaint.
        {"CodeOutsideAWordStar5File", "ab" + code + "cd", {}, "abQQcd", complaint + complaint},
        // A header whose closing byte is wrong is not a header: its first
        // word is the 0x1D and '}', and its text is placed.
        {"HeaderMustCloseWithItsMark", ws5Header("\x7D\x00x"s), {}, "}pHP4}x", complaint},
    };
}

}  // namespace

TEST_P(Ws5, PassesOverTheCodes)
{
    const Ws5Case& c = GetParam();
    startest::Run r = convert(c.document, c.args, "pi 7 p");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + crlfLines({"\\+", c.base, "\\="}));
    EXPECT_EQ(r.err, startest::bannerText + c.complaints);
}

INSTANTIATE_TEST_SUITE_P(Starconv, Ws5, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// A code that straddles the end of the reader's first block of 64 KiB is
// confirmed all the same. The line is long, so it is written after an
// empty line.
TEST(Ws5, CodeAcrossTheReadBlock)
{
    const std::string text(65534 - 128, 'a');
    startest::Run r = convert(ws5Header() + text + code + "b");
    EXPECT_EQ(r.output, header() + crlfLines({"\\+", "", "\\+", text + "b", "\\="}));
    EXPECT_EQ(r.err, startest::bannerText);
}

// The byte that ends a script run is dropped; where it opens a code, the
// code goes with it.
TEST(Ws5, CodeEndsAScriptRun)
{
    startest::Run r = convert(ws5Header() + " x\x14" "2" + code + "y");
    EXPECT_EQ(r.output, header() + crlfLines({"\\+  2", " x\\ y", "\\="}));
    EXPECT_EQ(r.err, startest::bannerText);
}

// A code on a dot-command line is dropped whole: the CR among its bytes
// does not end the line.
TEST(Ws5, CodeOnADotCommandLine)
{
    const std::string codeWithCr = "\x1D\x06\x00Q\rQ\x06\x00\x1D"s;
    startest::Run r = convert(ws5Header() + ".PL 10" + codeWithCr + "\r\nx");
    EXPECT_EQ(r.output, header(startest::Page{20, 1, 9, 0, 12}) + crlfLines({"\\+", "x", "\\="}));
    EXPECT_EQ(r.err, startest::bannerText);
}
