// A perfconv conversion in the running process: the options of -m, -t and
// -s, the input from the source, then the program's translation and merge.

#include <ostream>

#include "drivers.h"
#include "perfconv.h"

namespace qz::convert_detail {

std::string runPerfconv(const Source& in, const Target& out, const Options& options, DiagnosticSink& sink)
{
    std::ostream nowhere(nullptr);
    perfconv::Perfconv s({nowhere, tempsFor(in, out, options), &sink});
    // -m takes a 16-bit value.
    s.MarginOffset = static_cast<int16_t>(options.margin);
    s.Truncate = options.wholeLines ? 1 : 0;
    s.SummaryComment = options.summary ? 1 : 0;
    perfconv::initVars(s);
    s.inName = in.name();
    openSource(s.inFile, in, options, s);
    s.outName = "output";
    openTarget(s.outFile, out, s);
    perfconv::openTemps(s);
    reserveMainText(s.w.mainG.file, in);
    perfconv::translate(s);
    checkInput(s.inFile, in, s);
    s.w.mergeFiles(s.outFile, s.outName);
    return s.outFile.takeMemory();
}

}  // namespace qz::convert_detail
