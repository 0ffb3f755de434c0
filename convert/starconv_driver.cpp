// A starconv conversion in the running process: plain mode, or trick mode
// with the trick macro file's bytes, each small or not, then the program's
// merge.

#include <ostream>

#include "convert/drivers.h"
#include "starconv/starconv.h"
#include "starconv/trick.h"

namespace qz::convert_detail {

std::string runStarconv(const Source& in, const Target& out, const Options& options, DiagnosticSink& sink)
{
    std::ostream nowhere(nullptr);
    // Made first, so that it outlives the streams held to it.
    OutputLimit limit;
    starconv::Starconv s({nowhere, nowhere, tempsFor(in, out, options), &sink});
    s.Ssmallset = options.smallScripts ? 1 : 0;
    openSource(s.inFile, in, options, s);
    s.outName = "output";
    openTarget(s.outFile, out, s);
    starconv::ws_initVars(s);
    starconv::ws_openTemps(s);
    limitOutput(limit, in, options, s.w, s.outFile, s.inFile);
    reserveMainText(s.w, in);
    if (options.trickMacros) {
        starconv::readtrickBytes(s, *options.trickMacros);
        starconv::wstrickloop(s);
    } else {
        starconv::wsregulartran(s);
    }
    checkOutput(limit, s);
    checkInput(s.inFile, in, s);
    mergeWithReason([&s] { starconv::ws_mergeFiles(s); }, s.outFile, s.w, s);
    checkOutput(limit, s);
    return s.outFile.takeMemory();
}

}  // namespace qz::convert_detail
