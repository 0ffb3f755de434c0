// A starconv conversion in the running process: starconv's run sequence
// with the library's options and ends.

#include <ostream>

#include "convert/drivers.h"
#include "starconv/starconv.h"

namespace qz::convert_detail {

std::string runStarconv(const Source& in, const Target& out, const Options& options, DiagnosticSink& sink)
{
    std::ostream nowhere(nullptr);
    LibraryEnds ends(in, out, options);
    return starconv::convertDocument({nowhere, nowhere, tempsFor(in, out, options), &sink},
                                     starconv::optionsOf(options), ends);
}

}  // namespace qz::convert_detail
