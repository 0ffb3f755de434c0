// The driver: modes chosen by the command line, the output name, the page
// settings header, the reading loops' ends and the refused inputs.

#include <gtest/gtest.h>

#include <filesystem>

#include "starconv/starconv.h"
#include "tests/starconv/starconv_fixture.h"

namespace fs = std::filesystem;
using qztest::crlfLines;
using startest::convert;
using startest::header;
using startest::Page;

namespace {

struct NameCase {
    std::string in;
    std::string out;
};

class OutName : public ::testing::TestWithParam<NameCase> {};

}  // namespace

TEST_P(OutName, TakesTheFileNameUpToItsFirstDot)
{
    EXPECT_EQ(starconv::ws_outName(GetParam().in), GetParam().out);
}

// The cut is made at the first dot that is neither in a folder part nor the opening character of
// the file name. So letter.old.ws loses both endings, a.b/c keeps its folder's dot and gains .QZD,
// and dir/.hidden.ws is cut at its second dot.
INSTANTIATE_TEST_SUITE_P(Driver, OutName,
                         ::testing::Values(NameCase{"letter.ws", "letter.QZD"}, NameCase{"letter", "letter.QZD"},
                                           NameCase{"letter.old.ws", "letter.QZD"},
                                           NameCase{".profile", ".profile.QZD"},
                                           NameCase{"../x.ws", "../x.QZD"},
                                           NameCase{"old.v2/x.ws", "old.v2/x.QZD"},
                                           NameCase{"a.b/c", "a.b/c.QZD"},
                                           NameCase{"dir/.hidden.ws", "dir/.hidden.QZD"},
                                           NameCase{"/abs/doc.WS", "/abs/doc.QZD"}));

// The header is spelled out here and not built by startest::header, so the bytes are pinned
// independently of the helper the other tests compare with. A change to the header has to be made
// in both places.
TEST(Driver, DefaultHeaderIsThirtyFixedLines)
{
    std::string expected =
        "\\1qz Version 3.10\r\n\\U1STANDARD\r\n\\U2SMALL\r\n\\U3ITALIC\r\n\\U4BOLD\r\n\\U5FOREIGN\r\n"
        "\\U6SYMBOL\r\n\\U7GREEK\r\n\\U8LINEDRAW\r\n\\U9MATHI\r\n\\U0MATHII\r\n\\U!UNDERLIN\r\n"
        "\\pXY    1\r\n\\pPL  132\r\n\\pPF    1\r\n\\pTF    1\r\n\\pRM   65\r\n\\pLM    9\r\n"
        "\\pTM    0\r\n\\pBM   12\r\n\\pPI    0\r\n\\pQU    0\r\n\\pJU    1\r\n\\pHS    1\r\n"
        "\\pDS    0\r\n\\pEN    0\r\n\\pSP    0\r\n"
        "\\pTA    5  10  15  20  25  30  35  40  45  50  55  60  65  71  76\r\n"
        "\\pPS    1\r\n\\pTS    1\r\n";
    startest::Run r = convert("");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, expected + "\\=\r\n");  // the empty main group
    EXPECT_EQ(r.out, "    Converting to file: doc.QZD \n");
    EXPECT_EQ(r.err, startest::bannerText);
}

TEST(Driver, HeaderTakesTheLastValuesOfTheDotCommands)
{
    // The second .PL stands after the text and still decides the header: 33 gives a PL of 66, and
    // the 30 leaves no trace. The header therefore depends on the whole document. The dot lines
    // add no rows of their own, so a single text row is expected.
    startest::Run r = convert(".PL 30\r\n.PO 5\r\n.MT 2\r\n.MB 4\r\n.OP\r\ntext\r\n.PL 33\r\n");
    EXPECT_EQ(r.output, header(Page{66, 0, 5, 3, 6}) + crlfLines({"\\+", "text\\,", "\\+", "\\="}));
}

struct EndCase {
    std::string name;
    std::string document;
    std::vector<std::string> args;
    std::string body;  // the main group's base row
};

// GoogleTest finds this overload by the argument's type and prints the case name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class Ends : public ::testing::TestWithParam<EndCase> {};

TEST_P(Ends, ReadingStopsWhereTheModeSays)
{
    const EndCase& c = GetParam();
    // Only the trick cases give arguments, and they need macros.tm on disk or the run would end
    // with status 2. No document here contains pi, so no macro changes the expected text.
    startest::Run r = c.args.empty() ? convert(c.document) : convert(c.document, c.args, "pi 7 p");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + crlfLines({"\\+", c.body, "\\="}));
}

// Literals are split after a hex escape because the escape takes in every hex digit that follows:
// the c and d after 0x1A would become part of it. The documents with a NUL inside give their
// length, 6, since a string built from the bare literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Driver, Ends,
    ::testing::Values(EndCase{"PlainStopsAtCtrlZ", " ab\x1A" "cd", {}, " ab"},
                      EndCase{"PlainEndsWithTheInput", " ab cd", {}, " ab cd"},
                      EndCase{"PlainPassesANulOn", std::string(" ab\0cd", 6), {}, " abcd"},
                      // 0xFF is DEL with bit 7, not the end of the document.
                      EndCase{"PlainDropsEachFF", " ab\xFF\xFF" "cd", {}, " abcd"},
                      EndCase{"TrickDropsAnFFBeforeAWord", "ab \xFF" "cd", {"-t:macros.tm"}, "ab cd"},
                      EndCase{"TrickStopsAtCtrlZ", "ab c\x1A" "d", {"-t:macros.tm"}, "ab c"},
                      EndCase{"TrickEndsWithTheInput", "ab cd", {"-t:macros.tm"}, "ab cd"},
                      EndCase{"TrickStopsAtANul", std::string("ab c\0d", 6), {"-t:macros.tm"}, "ab c"},
                      EndCase{"TrickLosesAnFFAfterAWord", "ab\xFF" "cd", {"-t:macros.tm"}, "abcd"},
                      // The end met after the first word is given back as a
                      // 0x00 byte: the open run maps it in plain mode, the
                      // trick loop stops at it.
                      // A 0xFF byte that a reader looks at and gives back is
                      // lost, so it ends nothing.
                      EndCase{"PlainLosesALeadingFF", "\xFF" "ab", {}, "ab"},
                      EndCase{"PlainLosesAnFFAfterTheFirstWord", "ab\xFF" "cd", {}, "abcd"},
                      EndCase{"PlainMapsTheNulGivenBackAtTheEnd", "a\x1B", {}, "a "},
                      EndCase{"TrickStopsAtTheNulGivenBackAtTheEnd", "a\x1B", {"-t:macros.tm"}, "a"}),
    [](const auto& info) { return info.param.name; });

TEST(Driver, NoArgumentShowsTheUsage)
{
    std::ostringstream err, out;
    // Status 1 means the command line was refused with the usage text; the fatal errors tested
    // further down return 2.
    EXPECT_EQ(starconv::run({"starconv"}, {err, out, qz::TempPlace::anonymous}), 1);
    EXPECT_EQ(err.str(), startest::bannerText + "USAGE: starconv filename [-t:trickmacrofile] [-s]\n");
    EXPECT_EQ(out.str(), "");
}

struct ModeCase {
    std::string name;
    std::vector<std::string> args;
    std::string above;  // the row above the base row
    std::string base;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class Modes : public ::testing::TestWithParam<ModeCase> {};

// The document raises "pi" (a trick macro in trick modes) and 2 in a
// script run, so each mode shows in the output.
TEST_P(Modes, ChosenByTheArguments)
{
    const ModeCase& c = GetParam();
    // macros.tm is written for every case, the plain ones too, so the differences between the rows
    // come from the arguments alone.
    startest::Run r = convert(" pi\x14" "2\x14", c.args, "pi 7 p");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + crlfLines({c.above, c.base, "\\="}));
}

// Counting columns from 0, plain mode raises the 2 over column 3, after the blank, p and i, and a
// backslash and blank hold that column in the base row. In the trick modes pi shrinks to the
// single character p in font 7, so the 2 moves to column 2. The small modes switch to font 2 for
// the raised 2 and back to 1. The argument x turns small mode on just as -s does.
INSTANTIATE_TEST_SUITE_P(
    Driver, Modes,
    ::testing::Values(ModeCase{"Plain", {}, "\\+   2", " pi\\ "},
                      ModeCase{"SmallPlain", {"-s"}, "\\+   \\22\\1", " pi\\ "},
                      ModeCase{"Trick", {"-t:macros.tm"}, "\\+  2", " \\7p\\1\\ "},
                      ModeCase{"SmallTrickAnyThird", {"-t:macros.tm", "x"}, "\\+  \\22\\1", " \\7p\\1\\ "}),
    [](const auto& info) { return info.param.name; });

// Three arguments after the document name are not refused: the run ends with status 0, but the
// document's text never reaches the output.
TEST(Driver, FourArgumentsGiveTheHeaderAndTheEmptyMainGroup)
{
    startest::Run r = convert("text", {"a", "b", "c"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, header() + "\\=\r\n");
}

TEST(Driver, AWrongTrickOptionShowsTheUsageAndCreatesNothing)
{
    // -s is accepted alone or after the trick option, but not ahead of it, so the order of the two
    // matters.
    for (auto args : {std::vector<std::string>{"-x"}, std::vector<std::string>{"-s", "-t:macros.tm"}}) {
        qztest::ScratchDir dir;
        qztest::writeFile("doc.ws", "text");
        std::ostringstream err, out;
        std::vector<std::string> argv{"starconv", "doc.ws"};
        argv.insert(argv.end(), args.begin(), args.end());
        EXPECT_EQ(starconv::run(argv, {err, out, qz::TempPlace::anonymous}), 1);
        EXPECT_EQ(err.str(), startest::bannerText + "USAGE: starconv filename [-t:trickmacrofile] [-s]\n");
        EXPECT_EQ(dir.files(), std::vector<std::string>{"doc.ws"});
    }
}

TEST(Driver, MissingInputIsFatalAndCreatesNothing)
{
    qztest::ScratchDir dir;
    fs::create_directory("folder.ws");
    // On Linux a folder can be opened for reading without an error, so a successful open alone
    // would let folder.ws through; it must fail with the same message as a missing name.
    for (std::string name : {"nope.ws", "folder.ws"}) {
        std::ostringstream err, out;
        EXPECT_EQ(starconv::run({"starconv", name}, {err, out, qz::TempPlace::anonymous}), 2);
        EXPECT_EQ(err.str(), startest::bannerText + "\nSTARCONV error: can't open " + name);
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(dir.files(), std::vector<std::string>{"folder.ws"});
}

// Creating the output would empty the input: it is refused, whether the
// names are equal or two names reach one file.
TEST(Driver, InputThatIsTheOutputIsRefused)
{
    for (bool link : {false, true}) {
        qztest::ScratchDir dir;
        // An input named doc.QZD gets its own name as the output name. In the other pass the names
        // differ and only the link makes them one file, so comparing names would not be enough.
        std::string in = link ? "doc.ws" : "doc.QZD";
        qztest::writeFile(link ? "doc.ws" : "doc.QZD", "precious");
        if (link)
            fs::create_symlink("doc.ws", "doc.QZD");
        std::ostringstream err, out;
        EXPECT_EQ(starconv::run({"starconv", in}, {err, out, qz::TempPlace::anonymous}), 2);
        EXPECT_EQ(err.str(), startest::bannerText + "\nSTARCONV error: can't create doc.QZD");
        // The output name is announced before the refusal, unlike with a missing input, where this
        // stream stays empty.
        EXPECT_EQ(out.str(), "    Converting to file: doc.QZD \n");
        EXPECT_EQ(qztest::readFile(in), "precious");
    }
}

TEST(Driver, TrickFileThatIsTheOutputIsRefused)
{
    qztest::ScratchDir dir;
    qztest::writeFile("doc.ws", "text");
    qztest::writeFile("doc.QZD", "pi 7 p");
    std::ostringstream err, out;
    // Document and output are different files here, so a check of those two alone would miss that
    // creating doc.QZD wipes out the macros.
    EXPECT_EQ(starconv::run({"starconv", "doc.ws", "-t:doc.QZD"}, {err, out, qz::TempPlace::anonymous}), 2);
    EXPECT_EQ(err.str(), startest::bannerText + "\nSTARCONV error: can't create doc.QZD");
    EXPECT_EQ(qztest::readFile("doc.QZD"), "pi 7 p");
}

TEST(Driver, MissingTrickFileIsFatal)
{
    startest::Run r = convert("text", {"-t:none.tm"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, startest::bannerText + "\nSTARCONV error: can't open none.tm");
    EXPECT_EQ(r.output, "");
}

TEST(Driver, TrickFileThatIsAFolderIsFatal)
{
    qztest::ScratchDir dir;
    qztest::writeFile("doc.ws", "pi");
    fs::create_directory("tricks");
    std::ostringstream err, out;
    EXPECT_EQ(starconv::run({"starconv", "doc.ws", "-t:tricks"}, {err, out, qz::TempPlace::anonymous}), 2);
    EXPECT_EQ(err.str(), startest::bannerText + "\nSTARCONV error: can't open tricks");
    // Neither the header nor any converted text may remain when the trick file can't be read.
    EXPECT_EQ(qztest::readFile("doc.QZD"), "");
}
