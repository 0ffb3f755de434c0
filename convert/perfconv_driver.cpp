// A perfconv conversion in the running process: the options of -m, -t and
// -s, the input from the source, then the program's translation and merge.

#include <ostream>

#include "convert/drivers.h"
#include "perfconv/perfconv.h"

namespace qz::convert_detail {

std::string runPerfconv(const Source& in, const Target& out, const Options& options, DiagnosticSink& sink)
{
    std::ostream nowhere(nullptr);
    // Made first, so that it outlives the streams held to it.
    OutputLimit limit;
    perfconv::Options opt;
    // -m takes a 16-bit value.
    opt.MarginOffset = static_cast<int16_t>(options.margin);
    opt.Truncate = options.wholeLines ? 1 : 0;
    opt.SummaryComment = options.summary ? 1 : 0;
    opt.otherWordPerfectAs50 = options.otherWordPerfectAs50;
    perfconv::Perfconv s({nowhere, tempsFor(in, out, options), &sink}, opt);
    s.inName = in.name();
    openSource(s.inFile, in, options, s);
    if (!options.otherWordPerfectAs50)
        perfconv::refuseOtherVersions(s);
    s.outName = "output";
    openTarget(s.outFile, out, s);
    perfconv::openTemps(s);
    limitOutput(limit, in, options, s.w, s.outFile, s.inFile);
    reserveMainText(s.w, in);
    perfconv::translate(s);
    checkOutput(limit, s);
    checkInput(s.inFile, in, s);
    mergeWithReason([&s] { s.w.mergeFiles(s.outFile, s.outName); }, s.outFile, s.w, s);
    checkOutput(limit, s);
    return s.outFile.takeMemory();
}

}  // namespace qz::convert_detail
