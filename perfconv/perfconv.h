#pragma once
// The state of one perfconv run: options, the input reader, the diagnostics,
// the writer, the state both translators share and each one's own. The
// program's operations are functions on this record; nothing is global.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "perfconv/shared.h"
#include "perfconv/wp42/state4.h"
#include "perfconv/wp50/state5.h"
#include "perfconv/wp60/state6.h"
#include "writer/diagnostics.h"
#include "writer/writer.h"

namespace qz {
struct Options;
}

namespace perfconv {

// Where a run writes its messages and keeps its temporary streams. With a
// sink, complaints and the fatal error go to it instead of err.
struct RunEnv {
    std::ostream& err;
    qz::TempPlace temps = qz::TempPlace::workingDirectory;
    qz::DiagnosticSink* sink = nullptr;
};

// The options of one run, from the command line (commandLine) or from the
// library's options (optionsOf), before the run's state is made.
struct Options {
    int16_t MarginOffset = 10;
    int16_t Truncate = 0;
    int16_t SummaryComment = 0;
    // A file whose prefix names WordPerfect 6 is read as 5.0 all the same
    // (the library's reading asked for by qzconv --format wp50).
    bool otherWordPerfectAs50 = false;
};

// The banner, then the options applied and the file names gathered into
// args; throws qz::Fatal with the usage text or the option listing.
Options commandLine(std::vector<std::string>& args, std::ostream& err);
// The same options from the library's: each value as the command line
// would hold the same number.
Options optionsOf(const qz::Options& options);

// The writer perfconv needs: three groups, margins from the margin offset,
// font-stack errors as complaints, the note separator at the end.
qz::WriterSettings writerSettings(const Options& opt, qz::TempPlace temps);

class Perfconv final : public qz::ConverterHost {
public:
    Perfconv(const RunEnv& env, const Options& opt);

    // The input reader. The translators call nextchar for every byte, so it
    // is defined here, where they can inline it.
    int16_t nextchar()
    {
        if (chBuffer != -1) {
            int16_t ch = chBuffer;
            chBuffer = -1;
            return ch;
        }
        if (inputLimit >= 0 && inFile.tell() >= inputLimit) {
            limitMet = true;
            return 0;
        }
        int b = inFile.get();
        return b < 0 ? 0 : static_cast<int8_t>(b);
    }
    bool atEnd() const { return chBuffer == -1 && (limitMet || inFile.atEnd()); }
    // Takes the text that follows in the input (see ByteReader::takeText);
    // none while a byte is pushed back or the input is limited.
    std::string_view textRun() { return readsTheBuffer() ? inFile.takeText() : std::string_view{}; }
    // Passes over up to n bytes that follow in the input's buffer and
    // returns how many; none while a byte is pushed back or the input is
    // limited.
    size_t skipRun(size_t n)
    {
        return readsTheBuffer() ? inFile.takeWhile([](unsigned char) { return true; }, n).size() : 0;
    }
    // Takes the bytes before the first `code` that follow in the input's
    // buffer; none while a byte is pushed back or the input is limited.
    std::string_view runBefore(uint8_t code)
    {
        return readsTheBuffer() ? inFile.takeUntil(static_cast<char>(code)) : std::string_view{};
    }
    // Whether the next bytes nextchar returns are those in the reader's
    // buffer: no byte is pushed back and the input is not limited.
    bool readsTheBuffer() const { return chBuffer == -1 && inputLimit < 0; }
    void pushBackChar(int16_t ch);
    // Offset of the next byte nextchar returns (a byte pushed back counts as
    // unread), and going to such an offset; seek empties the push-back.
    int64_t tell() const;
    void seek(int64_t pos);
    // Makes the input end at the offset `end` (none when negative): nextchar
    // then returns 0 and atEnd holds there, as at the end of the file.
    void limitInput(int64_t end);

    // Diagnostics (bitch and croak are the host's).
    void bitchX(std::string_view st, int16_t hex);
    void errorMsg(std::string_view st, int rowNum, int pageNum) override;


    const Options opt;

    int8_t chBuffer = -1;  // the push-back slot; 0xFF means empty
    int64_t inputLimit = -1;
    bool limitMet = false;

    SharedState shared;
    Trans4State t4;
    Trans5State t5;
    Trans6State t6;
};

// The run sequence of one conversion, the program's and the library's:
// the input opened through ends, other WordPerfect versions refused, the
// output and the temporary streams opened, the document translated and the
// output assembled. Returns the document when it was kept in memory; a
// fatal error throws qz::Fatal once ends has abandoned the output.
std::string convertDocument(const RunEnv& env, const Options& opt, qz::RunEnds& ends);

// Runs perfconv on the arguments (args[0] the program name) and returns the
// exit status: 0 a finished conversion, 1 a usage or option error, 2 a fatal
// error.
int run(std::vector<std::string> args, const RunEnv& env);

void banner(std::ostream& err);
// The usage text and the option listing, which shows the options' values.
[[noreturn]] void usage(std::ostream& err, Options opt);

// The program's ends: the input and the output files named on the command
// line.
class FileEnds final : public qz::NamedFileEnds {
public:
    FileEnds(std::string in, std::string out) : in_(std::move(in)), out_(std::move(out)) {}
    void openInput(qz::ConverterHost& host) override;
    void openOutput(qz::ConverterHost& host) override;

private:
    std::string in_;
    std::string out_;
};

// Opens the temporary streams of the three groups.
void openTemps(Perfconv& s);

// Version detection and dispatch. refuseOtherVersions is fatal for a file
// whose prefix names another WordPerfect than 5.x (WordPerfect 6, for
// Macintosh, ...), which the 5.0 reading would empty of its text.
void refuseOtherVersions(Perfconv& s);
void translate(Perfconv& s);
uint32_t power(int expnum);
uint32_t GetPrefixLeng(Perfconv& s);
void FindStartDoc(Perfconv& s, uint32_t LenPrefix);
void DoPrefix(Perfconv& s);

}  // namespace perfconv
