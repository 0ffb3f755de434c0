/*
 * Runs a complete conversion inside the test process and builds the header text its result is
 * compared with. The document and an optional trick file are written to a scratch folder, the
 * converter runs on them with string streams for its messages, and the status, output file and
 * messages come back together. The expected header is fixed except for five page settings.
 */
#include "tests/starconv/starconv_fixture.h"

#include <sstream>

#include "starconv/starconv.h"

namespace startest {

namespace {

// A value right-aligned in five columns.
std::string five(int v)
{
    std::string s = std::to_string(v);
    // The size test keeps the unsigned subtraction from wrapping: 66 gets three blanks, and a
    // value of five or more characters gets none.
    return std::string(s.size() < 5 ? 5 - s.size() : 0, ' ') + s;
}

}  // namespace

const std::string bannerText =
    "STARCONV -WordStar to Quazel Converter Version 1.00\n"
    "Free software: no warranty; check every converted document.\n";

Run convert(std::string_view document, std::vector<std::string> args, std::optional<std::string_view> trick)
{
    qztest::ScratchDir dir;
    qztest::writeFile("doc.ws", document);
    if (trick)
        qztest::writeFile("macros.tm", *trick);
    std::ostringstream err, out;
    std::vector<std::string> argv{"starconv", "doc.ws"};
    argv.insert(argv.end(), args.begin(), args.end());
    Run r;
    r.status = starconv::run(argv, {err, out, qz::TempPlace::anonymous});
    // The output has to be read while dir still exists, since the result outlives the scratch
    // folder.
    r.output = qztest::readFile("doc.QZD");
    r.err = err.str();
    r.out = out.str();
    return r;
}

Run convertTrick(std::string_view document, std::string_view trick)
{
    return convert(document, {"-t:macros.tm"}, trick);
}

std::string header(const Page& p)
{
    return qztest::crlfLines({
        "\\1qz Version 3.10", "\\U1STANDARD", "\\U2SMALL", "\\U3ITALIC", "\\U4BOLD", "\\U5FOREIGN",
        "\\U6SYMBOL", "\\U7GREEK", "\\U8LINEDRAW", "\\U9MATHI", "\\U0MATHII", "\\U!UNDERLIN",
        "\\pXY    1", "\\pPL" + five(p.PL), "\\pPF" + five(p.PF), "\\pTF    1", "\\pRM   65",
        "\\pLM" + five(p.LM), "\\pTM" + five(p.TM), "\\pBM" + five(p.BM), "\\pPI    0", "\\pQU    0",
        "\\pJU    1", "\\pHS    1", "\\pDS    0", "\\pEN    0", "\\pSP    0",
        "\\pTA    5  10  15  20  25  30  35  40  45  50  55  60  65  71  76", "\\pPS    1", "\\pTS    1",
    });
}

}  // namespace startest
