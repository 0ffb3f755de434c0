// A starconv conversion in memory: plain mode, or trick mode with the trick
// macro file's bytes, each small or not, then the program's merge.

#include <ostream>

#include "convert/drivers.h"
#include "starconv/starconv.h"

namespace qz::convert_detail {

std::string runStarconv(const Source& in, const Options& options, DiagnosticSink& sink)
{
    std::ostream nowhere(nullptr);
    starconv::Starconv s({nowhere, nowhere, TempPlace::memory, &sink});
    s.Ssmallset = options.smallScripts ? 1 : 0;
    openSource(s.inFile, in, options, s);
    s.outName = "output";
    s.outFile.createMemory();
    starconv::ws_initVars(s);
    starconv::ws_openTemps(s);
    reserveMainText(s.w, in);
    if (options.trickMacros) {
        starconv::readtrickBytes(s, *options.trickMacros);
        starconv::wstrickloop(s);
    } else {
        starconv::wsregulartran(s);
    }
    checkInput(s.inFile, in, s);
    starconv::ws_mergeFiles(s);
    return s.outFile.takeMemory();
}

}  // namespace qz::convert_detail
