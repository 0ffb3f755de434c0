// starconv's run sequence, which the program and the library share: the
// reading loops of plain and trick mode, the page-settings header and the
// assembly of the output; and the program's entry.

#include <array>
#include <cstdio>

#include "starconv/dotcmd.h"
#include "starconv/starconv.h"
#include "starconv/trick.h"
#include "starconv/ws5codes.h"
#include "starconv/wstrans.h"

namespace starconv {

namespace {

// The width of 5 is a minimum: "\pPL%5d" with 132 gives "\pPL  132", and a longer number is
// written whole. Any int fits in the 32 bytes with the four-character prefixes used here.
void pageSetting(std::string& heading, const char* format, int value)
{
    char line[32];
    std::snprintf(line, sizeof line, format, value);
    heading.append(line).append("\n");
}

}  // namespace

qz::WriterSettings writerSettings(qz::TempPlace temps)
{
    qz::WriterSettings ws;
    ws.groupCount = 4;
    ws.margins = false;
    ws.returnEnd = qz::ReturnEnd::lineEndAbove;
    ws.fontErrorsFatal = true;
    ws.splitLongLines = true;
    ws.temps = temps;
    return ws;
}

Starconv::Starconv(const RunEnv& env)
    : qz::ConverterHost("STARCONV", env.err, env.temps, env.sink, writerSettings(env.temps)), out(env.out)
{
}

// Looks at the first byte and gives it back, so that processdotcommand starts on it. A first byte
// of 0xFF is lost by the giving back, and the line is then taken from the byte after it.
void firstline_control(Starconv& s)
{
    int16_t c = s.nextChar();
    s.giveBack(c);
    if (c != CARRETURN && processdotcommand(s) == DotLine::consumed)
        checkdotcommand(s);
}

void ws_initVars(Starconv& s) { s.w.initVars(); }

void translateWithText(Starconv& s, int16_t c)
{
    // While an extended-character run is open, even text bytes must go one at a time through
    // wstranslate, which sees each of them.
    if (s.extcharset || !isRunText(static_cast<uint8_t>(c)))
        wstranslate(s, c);
    else
        placeLowBits(s, static_cast<char>(c), s.inFile.takeLowText());
}

// Reads to the end of the input or the first ^Z, past the header of a
// WordStar 5 file. A 0xFF byte is DEL with bit 7, not the end of the
// document: it is dropped.
void wsregulartran(Starconv& s)
{
    ws_skipHeader(s);
    firstline_control(s);
    for (;;) {
        int16_t c = s.nextChar();
        // nextChar gives 0 both at the end and for a NUL in the document, so atEnd tells them
        // apart: here a NUL is translated, while in trick mode endcontrol stops at it.
        if (s.atEnd() || c == EOFMARK)
            return;
        if (c != -1)
            translateWithText(s, c);
    }
}

void wstricktran(Starconv& s, const Options& opt)
{
    // Bytes that are present win over the file name, even when there are none in them. Either call
    // fills the macro table and builds the scan that the loop relies on.
    if (opt.trickBytes)
        readtrickBytes(s, *opt.trickBytes);
    else
        readtrick(s, opt.trickFile);
    wstrickloop(s);
}

void wstrickloop(Starconv& s)
{
    s.Trickset = 1;
    ws_skipHeader(s);
    firstline_control(s);
    while (endcontrol(s) == 0) {
        if (placePlainWords(s))
            continue;
        // False means that no word starts here: a separator or a WordStar 5 code is next, and one
        // byte is then translated below.
        if (getinputstring(s, s.word)) {
            low_bit_string(s.word);
            // The last word left the position at its end, and process_buffer starts from wherever
            // it stands.
            s.STRINGBUFFER = 0;
            // Looked at again because 0xFF bytes may have been dropped since the loop's test. With
            // FF 1A, that test loses the FF and gives 0; this one sees the 1A and leaves it for
            // the loop to end on.
            process_buffer(s);
        } else if (endcontrol(s) == 0) {
            wstranslate(s, s.nextChar());
        }
    }
}

// Only PL, PF, LM, TM and BM come from the run; the other settings are fixed. Call it after the
// document is read, or it shows the starting values.
std::string printheading(const Starconv& s)
{
    std::string heading(
        "\\1qz Version 3.10\n"
        "\\U1STANDARD\n"
        "\\U2SMALL\n"
        "\\U3ITALIC\n"
        "\\U4BOLD\n"
        "\\U5FOREIGN\n"
        "\\U6SYMBOL\n"
        "\\U7GREEK\n"
        "\\U8LINEDRAW\n"
        "\\U9MATHI\n"
        "\\U0MATHII\n"
        "\\U!UNDERLIN\n");
    pageSetting(heading, "\\pXY%5d", 1);
    pageSetting(heading, "\\pPL%5d", s.PL);
    pageSetting(heading, "\\pPF%5d", s.PF);
    pageSetting(heading, "\\pTF%5d", 1);
    pageSetting(heading, "\\pRM%5d", 65);
    pageSetting(heading, "\\pLM%5d", s.LM);
    pageSetting(heading, "\\pTM%5d", s.TM);
    pageSetting(heading, "\\pBM%5d", s.BM);
    pageSetting(heading, "\\pPI%5d", 0);
    pageSetting(heading, "\\pQU%5d", 0);
    pageSetting(heading, "\\pJU%5d", 1);
    pageSetting(heading, "\\pHS%5d", 1);
    pageSetting(heading, "\\pDS%5d", 0);
    pageSetting(heading, "\\pEN%5d", 0);
    pageSetting(heading, "\\pSP%5d", 0);
    heading.append("\\pTA    5  10  15  20  25  30  35  40  45  50  55  60  65  71  76\n");
    pageSetting(heading, "\\pPS%5d", 1);
    pageSetting(heading, "\\pTS%5d", 1);
    return heading;
}

void ws_mergeFiles(Starconv& s)
{
    s.w.flushAllGroups();
    constexpr std::array sections{qz::HEAD, qz::NOTE, qz::FOOT};
    s.w.writeDocument(s.outFile, s.outName, printheading(s), sections);
}

std::string convertDocument(const RunEnv& env, const Options& opt, qz::RunEnds& ends)
{
    Starconv s(env);
    s.Ssmallset = opt.Ssmallset;
    return qz::runSequence(s, ends, [&] {
        ends.openInput(s);
        ends.openOutput(s);
        ws_initVars(s);
        ws_openTemps(s);
        ends.begin(s);
        // With Reading::none neither loop runs, but the output is still assembled, header
        // included.
        if (opt.reading == Options::Reading::plain)
            wsregulartran(s);
        else if (opt.reading == Options::Reading::trick)
            wstricktran(s, opt);
        s.checkInput();
        ws_mergeFiles(s);
    });
}

int run(std::vector<std::string> args, const RunEnv& env)
{
    return qz::exitStatusOf([&] {
        Options opt = commandLine(args, env.err);
        // args[1] exists here, since commandLine throws on fewer than two arguments. FileEnds
        // keeps a reference to opt, so opt must outlive it.
        FileEnds ends(args[1], opt);
        convertDocument(env, opt, ends);
    });
}

}  // namespace starconv
