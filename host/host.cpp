/*
 * Turns failures at a conversion's input and output into one fatal end: the checks call croak,
 * which reports to the sink, or to err if there is none, and throws Fatal.
 */
#include "host/host.h"

namespace qz {

ConverterHost::ConverterHost(std::string_view name, std::ostream& err, TempPlace temps, DiagnosticSink* sink,
                             const WriterSettings& settings)
    : err(err), temps(temps), sink(sink), w(*this, settings), name_(name)
{
}

void ConverterHost::croak(std::string_view st1, std::string_view st2)
{
    if (sink) {
        sink->fatal(st1, st2);
    } else {
        complaints.close(err);
        err << '\n' << name_ << " error: " << st1 << ' ' << st2;
    }
    // The checks rely on this throw: they have no code for going on after croak.
    throw Fatal{2};
}

void ConverterHost::checkOpenedInput(const std::string& name)
{
    if (inFile.failed())
        croak("can't read", name);
    if (w.isTempFile(inFile.id()))
        croak("can't open", name);
}

void ConverterHost::refuseOutput(const std::optional<FileId>& other)
{
    std::optional<FileId> id = outFile.id();
    // Has to come before emptyOutput: emptying an output that is also the input would destroy the
    // document.
    if (sameFile(id, inFile.id()) || sameFile(id, other) || w.isTempFile(id)) {
        outFile.close();
        croak("can't create", outName);
    }
}

void ConverterHost::emptyOutput()
{
    if (!outFile.empty())
        croak("can't create", outName);
}

void ConverterHost::checkInput()
{
    // Tested first, so a run past its deadline is reported as timed out even if reading failed
    // too.
    if (inFile.expired())
        croak("timed out", "");
    if (inFile.failed())
        croak("can't read", inName);
    if (std::optional<std::string> change = inFile.changeSinceOpen())
        croak("input changed while it was read", "(" + *change + ")");
}

}  // namespace qz
