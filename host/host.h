#pragma once
// What perfconv and starconv share as the writer's host: the run's input
// reader and output stream, its diagnostics (complaints written up to the
// limit shown, or handed to a sink; croak fatal), the checks that keep an
// input or a temporary file from becoming the output, and the end of a run
// whose input was cut short.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "io/identity.h"
#include "io/stream.h"
#include "writer/complaints.h"
#include "writer/diagnostics.h"
#include "writer/host.h"
#include "writer/writer.h"

namespace qz {

class ConverterHost : public WriterHost {
public:
    // name is the program's in upper case, as its messages show it.
    ConverterHost(std::string_view name, std::ostream& err, TempPlace temps, DiagnosticSink* sink,
                  const WriterSettings& settings);
    ConverterHost(const ConverterHost&) = delete;
    ConverterHost& operator=(const ConverterHost&) = delete;

    // A complaint: text, row and page to the sink, or a line of its own
    // written as "NAME complaint: " and the parts shown.
    template <typename... Parts>
    void complain(std::string_view text, int row, int page, const Parts&... shown)
    {
        if (sink)
            sink->complaint(text, row, page);
        else if (complaints.admit())
            ((err << '\n' << name_ << " complaint: ") << ... << shown);
    }
    // "NAME complaint: st."
    void bitch(std::string_view st) { complain(st, 0, 0, st, '.'); }
    // "NAME error: st1 st2", or the two texts to the sink; throws Fatal.
    [[noreturn]] void croak(std::string_view st1, std::string_view st2) override;

    // After the input was opened by name: a read error met already, or a
    // temporary file of a run in this folder, is fatal ("can't read",
    // "can't open").
    void checkOpenedInput(const std::string& name);
    // Whether the open output is the input, another file the run still
    // reads (other), or a temporary file; if so it is closed and the run
    // fails ("can't create").
    void refuseOutput(const std::optional<FileId>& other = std::nullopt);
    // Empties the output, opened kept, once every check has passed.
    void emptyOutput();
    // After the translation: an input that ended at its deadline, at a read
    // error, or that changed while it was read, is fatal, for the document
    // would be cut off there.
    void checkInput();

    std::ostream& err;
    ComplaintLimit complaints;
    TempPlace temps;
    DiagnosticSink* sink;

    ByteReader inFile;
    std::string inName;
    TextStream outFile;
    std::string outName;

    Writer w;

private:
    std::string_view name_;
};

// What one conversion reads and where its document goes: the programs open
// files by name, the library its caller's bytes, file or descriptor. A
// converter's run sequence calls these at its steps.
class RunEnds {
public:
    virtual ~RunEnds() = default;
    // Opens host.inFile and names host.inName.
    virtual void openInput(ConverterHost& host) = 0;
    // Opens host.outFile (a file by name not yet emptied) and names
    // host.outName.
    virtual void openOutput(ConverterHost& host) = 0;
    // Every stream is open and the translation begins.
    virtual void begin(ConverterHost& host) = 0;
    // A fatal error ends the run: what the output holds is abandoned.
    virtual void abandon(ConverterHost& host) { (void)host; }
};

// A program's ends: the files named on its command line. The output,
// opened without being emptied, is emptied once every check has passed,
// and emptied again when the run fails.
class NamedFileEnds : public RunEnds {
public:
    void begin(ConverterHost& host) override { host.emptyOutput(); }
    void abandon(ConverterHost& host) override { host.outFile.discard(); }
};

// The frame of a run sequence: steps opens, translates and assembles; then
// the closing line of complaints not shown is written and the document
// returned when it was kept in memory. A fatal error has ends abandon the
// output and goes on to the caller.
template <typename Steps>
std::string runSequence(ConverterHost& host, RunEnds& ends, Steps steps)
{
    try {
        steps();
        host.complaints.close(host.err);
        return host.outFile.takeMemory();
    } catch (const Fatal&) {
        ends.abandon(host);
        throw;
    }
}

// A program's exit status: 0 when run finishes, else the status its fatal
// error or usage text carries.
template <typename Run>
int exitStatusOf(Run run)
{
    try {
        run();
        return 0;
    } catch (const Fatal& fatal) {
        return fatal.status;
    }
}

}  // namespace qz
