// starconv's entry: the banner, the four modes, the reading loops of plain
// and trick mode, the page-settings header and the assembly of the output.

#include <cstdio>

#include "starconv/dotcmd.h"
#include "starconv/starconv.h"
#include "starconv/trick.h"
#include "starconv/ws5codes.h"
#include "starconv/wstrans.h"

namespace starconv {

namespace {

enum class Mode { plain, smallPlain, trick, smallTrick, none };

constexpr std::string_view trickPrefix = "-t:";

// The mode chosen by the number of arguments after the program name.
Mode chooseMode(const std::vector<std::string>& args)
{
    switch (args.size()) {
    case 2:
        return Mode::plain;
    case 3:
        return trick_or_small(args[2]) ? Mode::smallPlain : Mode::trick;
    case 4:
        return Mode::smallTrick;
    default:
        return Mode::none;
    }
}

// The trick macro file named by a trick option; a trick option must begin
// with "-t:". It is checked before any file is opened, so that a wrong
// option creates and empties nothing.
std::string trickFileName(Starconv& s, const std::string& option)
{
    if (option.compare(0, trickPrefix.size(), trickPrefix) != 0)
        usage(s);
    return option.substr(trickPrefix.size());
}

void pageSetting(Starconv& s, const char* format, int value)
{
    char line[32];
    std::snprintf(line, sizeof line, format, value);
    s.outFile.putText(line);
    s.outFile.putText("\n");
}

}  // namespace

qz::WriterSettings writerSettings(qz::TempPlace temps)
{
    qz::WriterSettings ws;
    ws.groupCount = 4;
    ws.margins = false;
    ws.returnEnd = qz::ReturnEnd::lineEndAbove;
    ws.fontErrorsFatal = true;
    ws.noteSeparator = false;
    ws.splitLongLines = true;
    ws.temps = temps;
    return ws;
}

Starconv::Starconv(const RunEnv& env)
    : err(env.err), out(env.out), temps(env.temps), sink(env.sink), w(*this, writerSettings(env.temps))
{
}

void banner(Starconv& s)
{
    s.err << "STARCONV -WordStar to Quazel Converter Version 1.00\n"
          << "Free software: no warranty; check every converted document.\n";
}

void usage(Starconv& s)
{
    s.err << "USAGE: starconv filename [-t:trickmacrofile] [-s]\n";
    throw qz::Fatal{1};
}

// A second argument of exactly "-s" asks for small plain mode; anything else
// is a trick option.
bool trick_or_small(const std::string& arg) { return arg == "-s"; }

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
    if (s.extcharset || !isRunText(static_cast<uint8_t>(c)))
        wstranslate(s, c);
    else
        s.w.placeLowBits(static_cast<char>(c), s.inFile.takeLowText());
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
        if (s.atEnd() || c == EOFMARK)
            return;
        if (c != -1)
            translateWithText(s, c);
    }
}

void wstricktran(Starconv& s, const std::string& trickFile)
{
    readtrick(s, trickFile);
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
        if (getinputstring(s, s.word)) {
            low_bit_string(s.word);
            s.STRINGBUFFER = 0;
            process_buffer(s);
        } else if (endcontrol(s) == 0) {
            wstranslate(s, s.nextChar());
        }
    }
}

void printheading(Starconv& s)
{
    s.outFile.putText(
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
    pageSetting(s, "\\pXY%5d", 1);
    pageSetting(s, "\\pPL%5d", s.PL);
    pageSetting(s, "\\pPF%5d", s.PF);
    pageSetting(s, "\\pTF%5d", 1);
    pageSetting(s, "\\pRM%5d", 65);
    pageSetting(s, "\\pLM%5d", s.LM);
    pageSetting(s, "\\pTM%5d", s.TM);
    pageSetting(s, "\\pBM%5d", s.BM);
    pageSetting(s, "\\pPI%5d", 0);
    pageSetting(s, "\\pQU%5d", 0);
    pageSetting(s, "\\pJU%5d", 1);
    pageSetting(s, "\\pHS%5d", 1);
    pageSetting(s, "\\pDS%5d", 0);
    pageSetting(s, "\\pEN%5d", 0);
    pageSetting(s, "\\pSP%5d", 0);
    s.outFile.putText("\\pTA    5  10  15  20  25  30  35  40  45  50  55  60  65  71  76\n");
    pageSetting(s, "\\pPS%5d", 1);
    pageSetting(s, "\\pTS%5d", 1);
}

void ws_mergeFiles(Starconv& s)
{
    s.w.flushAllGroups();
    printheading(s);
    for (qz::groupType g : {qz::HEAD, qz::NOTE, qz::FOOT})
        if (s.w.groupOf(g).used)
            s.w.copyGroup(g, s.outFile);
    s.w.copyGroup(qz::MAIN, s.outFile);
    if (!s.outFile.close())
        s.croak("can't write", s.outName);
    s.w.removeTemps();
}

int run(std::vector<std::string> args, const RunEnv& env)
{
    Starconv s(env);
    try {
        banner(s);
        if (args.size() < 2)
            usage(s);
        Mode mode = chooseMode(args);
        std::string trickFile;
        if (mode == Mode::trick || mode == Mode::smallTrick)
            trickFile = trickFileName(s, args[2]);
        if (mode == Mode::smallPlain || mode == Mode::smallTrick)
            s.Ssmallset = 1;
        const std::string& document = args[1];
        ws_openInput(s, document);
        ws_openOutput(s, document, mode == Mode::trick || mode == Mode::smallTrick ? &trickFile : nullptr);
        ws_initVars(s);
        ws_openTemps(s);
        if (mode == Mode::plain || mode == Mode::smallPlain)
            wsregulartran(s);
        else if (mode != Mode::none)
            wstricktran(s, trickFile);
        // A read error ended the reading early: the document would be cut
        // off where the error struck.
        if (s.inFile.failed())
            s.croak("can't read", document);
        ws_mergeFiles(s);
        s.complaints.close(s.err);
        return 0;
    } catch (const qz::Fatal& fatal) {
        // A failed run leaves no part of a document behind.
        s.outFile.discard();
        return fatal.status;
    }
}

}  // namespace starconv
