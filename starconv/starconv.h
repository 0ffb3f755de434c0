#pragma once
// The state of one starconv run: the mode, the input reader, the
// diagnostics, the page settings of the header, the translator's flags, the
// trick macros and the word being converted, and the writer. The program's
// operations are free functions on this record; nothing is global.

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "io/stream.h"
#include "starconv/macroscan.h"
#include "writer/diagnostics.h"
#include "writer/writer.h"

namespace qz {
struct Options;
}

namespace starconv {

// Where a run writes its messages and keeps its temporary streams.
struct RunEnv {
    std::ostream& err;  // banner, usage, complaints and errors
    std::ostream& out;  // the "Converting to file" line
    qz::TempPlace temps = qz::TempPlace::workingDirectory;
    qz::DiagnosticSink* sink = nullptr;  // with one, complaints and errors go to it instead of err
};

// Character constants of the translator.
constexpr uint8_t NULCH = 0x00;
constexpr uint8_t BLANK = 0x20;
constexpr uint8_t HOZTAB = 0x09;
constexpr uint8_t NEWLINE = 0x0A;
constexpr uint8_t VERTAB = 0x0B;
constexpr uint8_t FORMFEED = 0x0C;
constexpr uint8_t CARRETURN = 0x0D;
constexpr uint8_t EOFMARK = 0x1A;  // WordStar's end-of-file mark
constexpr int OFFHIGHBIT = 0x7F;
constexpr int STARTBIT = 0x20;

// The bytes that the character path places as text, with bit 7 cleared:
// those whose low seven bits are text (blanks and printable characters but
// the backslash; not 0xFF, whose low seven bits are DEL), as
// ByteReader::takeLowText takes them. Placed one after
// the other, each goes to the column the one before reached, so a run of
// them is placed in one go.
inline bool isRunText(unsigned char b) { return qz::ByteReader::isText(static_cast<unsigned char>(b & OFFHIGHBIT)); }

// One trick macro: a sequence of the document that becomes one character of
// a font slot.
struct trickmacro {
    std::string word;  // at most trickWordMax bytes
    int16_t font = 0;  // the slot character, a byte widened with its sign
    char ch = 0;       // the replacement character
};

constexpr int trickTableSize = 30;  // records; one fewer are usable
constexpr size_t trickWordMax = 29;
constexpr size_t wordMax = 511;  // bytes of one document word

// The options of one run, from the command line (commandLine) or from the
// library's options (optionsOf).
struct Options {
    enum class Reading {
        plain,  // every byte through the character path
        trick,  // every word through the trick macros first
        none,   // more arguments than a mode takes: nothing is read
    };
    Reading reading = Reading::plain;
    int16_t Ssmallset = 0;  // script characters in the SMALL font
    // Trick mode: the macro file named on the command line, or its bytes
    // (the library).
    std::string trickFile;
    std::optional<std::string_view> trickBytes;
};

// The writer starconv needs: four groups, no margins, returns that append a
// line end and the row above the next line, fatal font-stack errors, every
// used group closed at the end.
qz::WriterSettings writerSettings(qz::TempPlace temps);

class Starconv final : public qz::ConverterHost {
public:
    explicit Starconv(const RunEnv& env);

    // The input reader. nextChar gives a signed byte, 0 at the end of the
    // input; giveBack returns one byte to the stream (a -1, the byte 0xFF,
    // cannot be given back and is lost).
    int16_t nextChar()
    {
        int b = inFile.get();
        return b < 0 ? NULCH : static_cast<int8_t>(b);
    }
    void giveBack(int16_t ch);
    // The next byte, looked at where it lies, when reading it and giving it
    // back would leave the stream as it is; -1 at the end of the input and
    // for 0xFF, which giveBack loses.
    int keptNext()
    {
        int b = inFile.peek();
        return b == 0xFF ? -1 : b;
    }
    bool atEnd() const { return inFile.atEnd(); }

    // The writer's complaints: starconv counts no rows or pages. bitch and
    // croak are the host's.
    void errorMsg(std::string_view st, int, int) override { bitch(st); }

    std::ostream& out;

    // Mode.
    int16_t Trickset = 0;   // a trick macro file has been read
    int16_t Ssmallset = 0;  // script characters in the SMALL font

    // Page settings written into the document header.
    int16_t PL = 132;
    int16_t LM = 9;
    int16_t TM = 0;
    int16_t BM = 12;
    int16_t PF = 1;

    // Translator toggles.
    int16_t boldset = 0;
    int16_t underlineset = 0;
    int16_t italicset = 0;
    int16_t extcharset = 0;
    // The double-strike (^D) and strike-out (^X) spans; they change nothing
    // in the text, but a bit-7 form of the code closes an open span.
    int16_t doublestrikeset = 0;
    int16_t strikeoutset = 0;

    // A WordStar 5 file: its header has been skipped, and its 0x1D codes
    // are passed over.
    bool ws5file = false;

    // Header and footer lines seen.
    int16_t headerset = 0;
    int16_t footerset = 0;

    // Trick macros, in file order.
    std::array<trickmacro, trickTableSize> trickmacros{};
    int16_t trickcount = 0;
    // Where in a run of text one of the trick macros may begin.
    MacroScan macroScan;

    // The word being converted on the word path, and STRINGBUFFER, the
    // offset of the byte being converted. inWord is set while the word's
    // bytes are converted, so that a script run inside it takes its
    // characters from the word.
    std::string word;
    size_t STRINGBUFFER = 0;
    bool inWord = false;
};

// Runs starconv on the arguments (args[0] the program name) and returns the
// exit status: 0 a finished conversion, 1 the usage text, 2 a fatal error.
int run(std::vector<std::string> args, const RunEnv& env);

// The banner, then the mode chosen by the arguments; throws qz::Fatal with
// the usage text.
Options commandLine(const std::vector<std::string>& args, std::ostream& err);
// The same options from the library's.
Options optionsOf(const qz::Options& options);

// The run sequence of one conversion, the program's and the library's: the
// input and the output opened through ends, the groups and their temporary
// streams made, the document read in its mode and the output assembled.
// Returns the document when it was kept in memory; a fatal error throws
// qz::Fatal once ends has abandoned the output.
std::string convertDocument(const RunEnv& env, const Options& opt, qz::RunEnds& ends);

// The program's ends: the document named on the command line, and the
// output named after it.
class FileEnds final : public qz::NamedFileEnds {
public:
    FileEnds(std::string document, const Options& opt) : document_(std::move(document)), opt_(opt) {}
    void openInput(qz::ConverterHost& host) override;
    void openOutput(qz::ConverterHost& host) override;

private:
    std::string document_;
    const Options& opt_;
};

// Entry, modes, streams and assembly.
// wstranslate in the plain reading loop: a text byte and the text bytes
// that follow it in the input's buffer go through the character path in
// one go (the fast path); any other byte goes to wstranslate.
void translateWithText(Starconv& s, int16_t c);
void banner(std::ostream& err);
[[noreturn]] void usage(std::ostream& err);
bool trick_or_small(const std::string& arg);
// Reads the next byte and gives it back; 1 when it ends the document. A
// 0xFF byte, lost by the giving back, ends nothing.
int endcontrolByReading(Starconv& s);
// endcontrol runs before every word and separator of trick mode, so the
// next byte is looked at where it lies whenever that is the same as reading
// it and giving it back.
inline int endcontrol(Starconv& s)
{
    int next = s.keptNext();
    if (next >= 0)
        return next == NULCH || next == EOFMARK ? 1 : 0;
    return endcontrolByReading(s);
}
void firstline_control(Starconv& s);
std::string ws_outName(const std::string& inName);
void ws_initVars(Starconv& s);
// Creates the temporary files of the four groups.
void ws_openTemps(Starconv& s);
void wsregulartran(Starconv& s);
// Reads the trick macros the options name, then runs trick mode's loop.
void wstricktran(Starconv& s, const Options& opt);
// Trick mode's reading loop, once the trick macros are read.
void wstrickloop(Starconv& s);
// Writes the document and closes it; a failed write is fatal and leaves the
// temporary files in place.
void ws_mergeFiles(Starconv& s);
// The page-settings header, from the values the dot commands left.
std::string printheading(const Starconv& s);

}  // namespace starconv
