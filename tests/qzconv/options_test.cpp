// The conversion options of qzconv reach the converters as the programs'
// own options do: each changes the document as the program's option does,
// and a value beyond what the program's option holds is held as the
// program holds it.

#include <gtest/gtest.h>

#include "tests/qzconv/qzconv_rig.h"
#include "tests/starconv/starconv_fixture.h"
#include "tests/support/fixtures.h"

using qztest::crlfLines;
using qztest::fills;
using qztest::perfHeader;

namespace {

struct OptionCase {
    std::string name;
    std::string document;
    std::string qzconvOptions;             // with --format and the document's name
    std::vector<std::string> programArgs;  // the program's options that ask the same
    std::string expected;                  // the whole document
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class ConversionOption : public ::testing::TestWithParam<OptionCase> {};

bool isWordStar(const OptionCase& c) { return c.qzconvOptions.find("--format ws") != std::string::npos; }

const std::string longLine(100, 'a');

std::vector<OptionCase> cases()
{
    const std::string summaryDoc = "\xF2" "ab" + std::string(1, '\0') + "Hi\xF2x";
    return {
        {"Margin", "Hi\n", "--format wp42 --margin 3", {"-m3"},
         perfHeader + crlfLines({"\\+", fills(3) + "Hi\\,", "\\="})},
        // 70000 is beyond the 16-bit margin: held at 32767, as -m70000 is.
        {"MarginBeyondItsRange", "Hi\n", "--format wp42 --whole-lines --margin 70000", {"-t", "-m70000"},
         perfHeader + crlfLines({"\\+", fills(32767) + "Hi\\,", "\\="})},
        {"NegativeMarginBeyondItsRange", "Hi\n", "--format wp42 --whole-lines --margin -70000", {"-t", "-m-70000"},
         perfHeader + crlfLines({"\\+", "Hi\\,", "\\="})},
        {"LongLinesSplitByDefault", longLine, "--format wp42", {},
         perfHeader + crlfLines({"\\+", "", "\\+", fills(10) + longLine, "\\="})},
        {"WholeLines", longLine, "--format wp42 --whole-lines", {"-t"},
         perfHeader + crlfLines({"\\+", fills(10) + longLine, "\\="})},
        {"SummarySkippedByDefault", summaryDoc, "--format wp42", {},
         perfHeader + crlfLines({"\\+", fills(10) + "x", "\\="})},
        {"Summary", summaryDoc, "--format wp42 --summary", {"-s"},
         perfHeader + crlfLines({"\\+", fills(10) + "Hi ", "\\+", fills(10), "\\+", fills(10) + "x", "\\="})},
        {"ScriptsInTheirFontByDefault", " x\x14" "2\x14", "--format ws", {},
         startest::header() + crlfLines({"\\+  2", " x\\ ", "\\="})},
        {"SmallScripts", " x\x14" "2\x14", "--format ws --small-scripts", {"-s"},
         startest::header() + crlfLines({"\\+  \\22\\1", " x\\ ", "\\="})},
    };
}

}  // namespace

TEST_P(ConversionOption, ChangesTheDocumentAsTheProgramsOptionDoes)
{
    const OptionCase& c = GetParam();
    qztest::ScratchDir dir;
    const std::string name = isWordStar(c) ? "doc.ws" : "doc.wp";
    qztest::writeFile(name, c.document);
    qzconvtest::Outcome o = qzconvtest::qzconv(c.qzconvOptions + " " + name);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(qztest::readFile("doc.QZD"), c.expected);

    std::string program = isWordStar(c) ? startest::convert(c.document, c.programArgs).output
                                        : qztest::perfconvBytes(c.document, c.programArgs).output;
    EXPECT_EQ(program, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Qzconv, ConversionOption, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });
